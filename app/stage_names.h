#pragma once

#include <QString>

// The stage's short name: seven stages (0..6) and the assembled cube (7). The status
// line, the timeline and the formula panel all name stages with it.
QString StageName(int stage);
