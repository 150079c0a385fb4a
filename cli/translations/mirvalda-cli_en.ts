<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Cli</name>
    <message>
        <source>после --shuffle нужно одно число: календарное время в секундах.</source>
        <translation>--shuffle needs one number: the calendar time in seconds.</translation>
    </message>
    <message>
        <source>после --zlt нужно одно имя файла.</source>
        <translation>--zlt needs one file name.</translation>
    </message>
    <message>
        <source>после --facelets нужна одна строка из 54 букв.</source>
        <translation>--facelets needs one string of 54 letters.</translation>
    </message>
    <message>
        <source>кубик задаётся один раз: --shuffle, --zlt или --facelets.</source>
        <translation>give the cube only once: --shuffle, --zlt or --facelets.</translation>
    </message>
    <message>
        <source>после save нужно имя файла.</source>
        <translation>save needs a file name.</translation>
    </message>
    <message>
        <source>после --lang нужен один язык: ru или en.</source>
        <translation>--lang needs one language: ru or en.</translation>
    </message>
    <message>
        <source>нужен размер картинки: --size ШИРИНАxВЫСОТА, например --size 640x480</source>
        <translation>the picture needs a size: --size WIDTHxHEIGHT, for example --size 640x480</translation>
    </message>
    <message>
        <source>нужен файл картинки: -o ФАЙЛ.png</source>
        <translation>the picture needs a file: -o FILE.png</translation>
    </message>
    <message>
        <source>поворот вида задаётся двумя числами градусов: --view X,Y, например --view 30,-40</source>
        <translation>the view is turned by two numbers of degrees: --view X,Y, for example --view 30,-40</translation>
    </message>
    <message>
        <source>нужен ход стрелки: --arrow ХОД, например --arrow R&apos; или --arrow 3&apos;</source>
        <translation>--arrow needs a move: --arrow MOVE, for example --arrow R&apos; or --arrow 3&apos;</translation>
    </message>
    <message>
        <source>нет OpenGL без экрана (платформа EGL surfaceless из Mesa недоступна).</source>
        <translation>no OpenGL without a display (Mesa&apos;s EGL surfaceless platform is not available).</translation>
    </message>
    <message>
        <source>не удалось создать контекст OpenGL без экрана.</source>
        <translation>could not create an OpenGL context without a display.</translation>
    </message>
    <message>
        <source>OpenGL без экрана не умеет рисовать в буфер кадра.</source>
        <translation>OpenGL without a display cannot draw into a framebuffer.</translation>
    </message>
    <message>
        <source>буфер кадра такого размера создать не удалось.</source>
        <translation>could not create a framebuffer of that size.</translation>
    </message>
    <message>
        <source>ошибка OpenGL при рисовании.</source>
        <translation>OpenGL error while drawing.</translation>
    </message>
    <message>
        <source>после --jobs нужно одно число потоков от 1 до %1.</source>
        <translation>--jobs needs one number of threads from 1 to %1.</translation>
    </message>
    <message>
        <source>batch читает кубики со стандартного ввода и не принимает «%1».</source>
        <translation>batch reads the cubes from standard input and does not take &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>не удалось записать ответы: %1</source>
        <translation>could not write the answers: %1</translation>
    </message>
    <message>
        <source>не удалось прочитать стандартный ввод: %1</source>
        <translation>could not read standard input: %1</translation>
    </message>
    <message>
        <source>размер «%1» не годится: ШИРИНАxВЫСОТА, от 1 до 8192 точек каждая</source>
        <translation>the size &quot;%1&quot; will not do: WIDTHxHEIGHT, each from 1 to 8192 pixels</translation>
    </message>
    <message>
        <source>ход стрелки «%1» не годится: нужен один поворот грани на четверть оборота</source>
        <translation>the arrow&apos;s move &quot;%1&quot; will not do: it takes one quarter turn of a face</translation>
    </message>
    <message>
        <source>картинку записать нельзя: %1</source>
        <translation>cannot write the picture: %1</translation>
    </message>
    <message>
        <source>после --delay нужно одно число миллисекунд от 0 до %1.</source>
        <translation>--delay needs one number of milliseconds from 0 to %1.</translation>
    </message>
    <message>
        <source>этап %1 превысил предел шагов: кубик собрать нельзя.</source>
        <translation>stage %1 went over its step limit: the cube cannot be solved.</translation>
    </message>
    <message>
        <source>неизвестная команда «%1».</source>
        <translation>unknown command &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>нужен этап от 1 до 7: --stage N</source>
        <translation>a stage from 1 to 7 is needed: --stage N</translation>
    </message>
    <message>
        <source>зерно случая — целое число от 0: --seed S</source>
        <translation>the case&apos;s seed is a whole number from 0: --seed S</translation>
    </message>
    <message>
        <source>case не знает «%1»</source>
        <translation>case does not know “%1”</translation>
    </message>
    <message>
        <source>для этого этапа случай не нашёлся: попробуйте другое зерно</source>
        <translation>no case was found for this stage: try another seed</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Шаг %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>, кубик целиком: %1</source>
        <translation>, whole cube: %1</translation>
    </message>
    <message>
        <source>, верх: %1</source>
        <translation>, top: %1</translation>
    </message>
    <message>
        <source>, «%1»: %2</source>
        <translation>, “%1”: %2</translation>
    </message>
    <message>
        <source>Этап %1. %2</source>
        <translation>Stage %1. %2</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>без поворотов</source>
        <translation>no turns</translation>
    </message>
    <message>
        <source>Кубик уже собран.</source>
        <translation>The cube is already solved.</translation>
    </message>
    <message>
        <source>Шаг %1. Этап %2</source>
        <translation>Step %1. Stage %2</translation>
    </message>
    <message>
        <source>, случай %1</source>
        <translation>, case %1</translation>
    </message>
    <message>
        <source>, формула %1</source>
        <translation>, formula %1</translation>
    </message>
    <message>
        <source> (поворот %1)</source>
        <translation> (turn %1)</translation>
    </message>
    <message>
        <source> (повороты %1–%2)</source>
        <translation> (turns %1–%2)</translation>
    </message>
    <message>
        <source>Будет произведено: %1 за %2.</source>
        <translation>This takes %1 in %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n поворот(ов)</source>
        <translation>
            <numerusform>%n turn</numerusform>
            <numerusform>%n turns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n шаг(ов)</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>stickers [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]
                        сыграть ходы на собранном кубике (или на заданном),
                        вывести наклейки граней 1..6, по строке на грань</source>
        <translation>stickers [--shuffle SECONDS | --zlt FILE | --facelets S] [MOVE ...]
                        play the moves on the solved cube (or on the given one) and
                        print the stickers of faces 1..6, a line per face</translation>
    </message>
    <message>
        <source>zlt [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]
                        то же, в виде 162 цифр файла кубика</source>
        <translation>zlt [--shuffle SECONDS | --zlt FILE | --facelets S] [MOVE ...]
                        the same, as the 162 digits of a cube file</translation>
    </message>
    <message>
        <source>facelets [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]
                        то же, в виде строки наклеек (см. ниже)</source>
        <translation>facelets [--shuffle SECONDS | --zlt FILE | --facelets S] [MOVE ...]
                        the same, as a facelet string (see below)</translation>
    </message>
    <message>
        <source>trace [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]
                        сыграть ходы (на заданном кубике), затем собирать кубик по шагам</source>
        <translation>trace [--shuffle SECONDS | --zlt FILE | --facelets S] [MOVE ...]
                        play the moves (on the given cube), then solve the cube step by step</translation>
    </message>
    <message>
        <source>solve [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--delay МС]
                        перемешать, как в момент СЕКУНДЫ календарного времени, или взять
                        кубик из ФАЙЛА или строки S, сыграть ходы и собрать кубик
                        автоматически, с паузой МС (0..10000, по умолчанию 0) после
                        каждого поворота; выводит журнал и строку turns=ПОВОРОТЫ solved=yes|no</source>
        <translation>solve [--shuffle SECONDS | --zlt FILE | --facelets S] [MOVE ...] [--delay MS]
                        scramble as at calendar time SECONDS, or take the cube from
                        FILE or string S, play the moves and solve the cube
                        automatically, pausing MS (0..10000, 0 by default) after
                        each turn; prints the log and a line turns=TURNS solved=yes|no</translation>
    </message>
    <message>
        <source>plan [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--json]
                        взять кубик, как его берёт solve, и рассчитать его автосборку,
                        ничего не поворачивая: все её шаги, по строке на шаг (см. ниже)</source>
        <translation>plan [--shuffle SECONDS | --zlt FILE | --facelets S] [MOVE ...] [--json]
                        take the cube as solve takes it and work out its automatic
                        solve without turning anything: all its steps, a line per step (see below)</translation>
    </message>
    <message>
        <source>save ФАЙЛ [ХОД ...]   сыграть ходы на собранном кубике и сохранить его в файл кубика</source>
        <translation>save FILE [MOVE ...]  play the moves on the solved cube and save it to a cube file</translation>
    </message>
    <message>
        <source>batch [--jobs N]      собрать кубики со стандартного ввода, по одному на строку, в N потоков
                        (по умолчанию по одному на ядро); см. ниже</source>
        <translation>batch [--jobs N]      solve the cubes on standard input, one a line, in N threads
                        (one per core by default); see below</translation>
    </message>
    <message>
        <source>check [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]
                        можно ли поворотами получить этот кубик? Выводит reachable
                        или имя нарушенного правила: centres, colour-counts, pieces,
                        corner-twist, edge-flip, parity</source>
        <translation>check [--shuffle SECONDS | --zlt FILE | --facelets S] [MOVE ...]
                        can turns give this cube? Prints reachable or the name of
                        the broken rule: centres, colour-counts, pieces,
                        corner-twist, edge-flip, parity</translation>
    </message>
    <message>
        <source>render --size ШxВ [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--view X,Y]
         [--arrow ХОД] [--letters] [--orange] [--learn] -o ФАЙЛ.png
                        нарисовать кубик, как его показывает окно при запуске (или
                        повёрнутым на X и Y градусов), в картинку PNG; экран не нужен;
                        с --arrow — со стрелкой поворота ХОД (на четверть оборота);
                        --letters — с буквой грани U R F D L B на каждой наклейке,
                        --orange — оранжевым вместо пурпурного; --learn — как в обучении
                        перед следующим шагом сборки, который меняет кубик: детали его
                        этапа в цвете, уже собранные тусклее, остальные серым, детали
                        шага в рамке, и стрелка его первого поворота</source>
        <translation>render --size WxH [--shuffle SECONDS | --zlt FILE | --facelets S] [MOVE ...] [--view X,Y]
         [--arrow MOVE] [--letters] [--orange] [--learn] -o FILE.png
                        draw the cube as the window shows it at start (or turned
                        by X and Y degrees) into a PNG picture; no display needed;
                        --arrow adds the arrow of the quarter turn MOVE,
                        --letters the face letter U R F D L B on every sticker,
                        --orange shows orange in place of magenta; --learn draws it
                        as learn mode shows the next step that changes the cube: the
                        step&apos;s stage in colour, what is done dimmed, the rest grey,
                        the step&apos;s pieces outlined, and the arrow of its first turn</translation>
    </message>
    <message>
        <source>использование: mirvalda-cli КОМАНДА [АРГУМЕНТЫ]
               mirvalda-cli --help | --version

команды:
</source>
        <translation>usage: mirvalda-cli COMMAND [ARGUMENTS]
       mirvalda-cli --help | --version

commands:
</translation>
    </message>
    <message>
        <source>Ход — цифра грани 1..6 (1 низ, 2 перед, 3 право, 4 зад, 5 лево, 6 верх) или буква
U R F D L B (верх, право, перед, низ, лево, зад); &apos; после хода — поворот против часовой
стрелки, 2 после буквы — пол-оборота (R2, R2&apos;). Пробелы между ходами не обязательны
(&quot;RUR&apos;U&apos;&quot; — четыре хода); цифра всегда означает грань (&quot;32&quot; — это 3 и 2).
Ходы можно давать отдельными аргументами или одним в кавычках: &quot;2 6&apos; 3&quot;.
</source>
        <translation>A move is a face digit 1..6 (1 bottom, 2 front, 3 right, 4 back, 5 left, 6 top) or a letter
U R F D L B (up, right, front, down, left, back); &apos; after a move turns it anticlockwise,
2 after a letter makes a half turn (R2, R2&apos;). Blanks between moves are optional
(&quot;RUR&apos;U&apos;&quot; is four moves); a digit always means a face (&quot;32&quot; is 3 and 2).
Moves can be separate arguments or one in quotes: &quot;2 6&apos; 3&quot;.
</translation>
    </message>
    <message>
        <source>Строка наклеек S — 54 буквы, по девять на грань в порядке U R F D L B; грань читается
по рядам, как видна снаружи (первый ряд U граничит с B, первый ряд D — с F, у остальных —
с U); буква называет грань, центр которой того же цвета. Собранный кубик:
UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB
Строка неверной длины или с другим символом — ошибка вызова (2); строка с неверными
цветами (их число или кубик, которого поворотами не получить) — код 1.
</source>
        <translation>A facelet string S is 54 letters, nine per face in the order U R F D L B; a face is read
row by row as seen from outside (the first row of U borders B, the first row of D borders F,
the others border U); a letter names the face whose centre has the same colour. Solved cube:
UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB
A string of the wrong length or with another character is a usage error (2); a string with
wrong colours (their counts, or a cube that turns cannot give) gives status 1.
</translation>
    </message>
    <message>
        <source>Файл кубика: ровно 162 цифры 0..5; после них допустимы только пробелы,
табуляции и переводы строки.
</source>
        <translation>A cube file holds exactly 162 digits 0..5; after them only blanks, tabs and
line breaks are allowed.
</translation>
    </message>
    <message>
        <source>Строки trace, по одной на шаг сборщика: ЭТАП ФАЗА -&gt; НОВАЯ_ФАЗА [ХОДЫ]
  ЭТАП        этап сборки до шага: 0 крест первой грани, 1 углы первой грани,
              2 рёбра среднего слоя, 3 крест последней грани, 4 рёбра последней
              грани, 5 углы последней грани, 6 разворот углов последней грани;
  ФАЗА        место сборщика в проходе этого этапа до шага;
  НОВАЯ_ФАЗА  место после шага (0, когда шаг завершил этап и начался следующий);
  ХОДЫ        повороты формулы, сыгранные на этом шаге, если шаг их дал.
Последняя строка: steps=ШАГИ turns=ПОВОРОТЫ solved=yes|no.
</source>
        <translation>trace prints a line per step of the solver: STAGE PHASE -&gt; NEW_PHASE [MOVES]
  STAGE       the stage before the step: 0 cross of the first face, 1 corners of the first
              face, 2 middle-layer edges, 3 cross of the last face, 4 edges of the last
              face, 5 corners of the last face, 6 twisting the corners of the last face;
  PHASE       where the solver stands in this stage&apos;s pass before the step;
  NEW_PHASE   where it stands after the step (0 when the step ended the stage);
  MOVES       the formula&apos;s turns played in this step, if it gave any.
Last line: steps=STEPS turns=TURNS solved=yes|no.
</translation>
    </message>
    <message>
        <source>Строки plan, по одной на шаг автосборки, в том числе на шаги без поворотов:
Шаг N. Этап Э, случай К, формула Ф: ХОДЫ (повороты A–B)
    что этап увидел на кубике и что делает шаг, словами
  Э     этап сборки под тем же номером, что в журнале («Автомат #Э»): 1..7;
  К     случай, который этап нашёл на кубике (нет, если шаг случаев не искал или не нашёл);
  Ф     формула этапа (нет, если шаг ничего не поворачивает: «без поворотов»);
  ХОДЫ  повороты формулы буквами, A–B — их номера среди всех поворотов сборки, с 1.
Последняя строка: Будет произведено: ПОВОРОТЫ поворотов за ШАГИ шагов.
С --json — по объекту на строку: {&quot;step&quot;:N,&quot;stage&quot;:Э,&quot;case&quot;:К,&quot;formula&quot;:Ф,
&quot;moves&quot;:&quot;R U&apos; F&quot;,&quot;turn&quot;:T}, где К и Ф равны 0, когда их нет, а T — номер первого
поворота шага, с 0; затем &quot;text&quot; — те же слова, &quot;focus&quot; — места, на которые смотрел
случай (&quot;UF&quot;, &quot;DFR&quot;), и, когда шаг об одной детали, &quot;piece&quot; — её место в собранном кубике
и &quot;at&quot; — где она стоит до шага. Ходы всех строк подряд — те самые повороты, что сыграет solve.
Собранный кубик: «Кубик уже собран.» (с --json — ни одной строки); кубик, который
собрать нельзя, — то же сообщение и код выхода, что у solve.
</source>
        <translation>plan prints a line per step of the automatic solve, steps without turns included:
Step N. Stage S, case C, formula F: MOVES (turns A–B)
    in words, what the stage saw on the cube and what the step does
  S      the stage, numbered as the log numbers its automata: 1..7;
  C      the case the stage found on the cube (left out if the step looked for none or found none);
  F      the stage&apos;s formula (left out if the step turns nothing: &quot;no turns&quot;);
  MOVES  the formula&apos;s turns as letters; A–B are their numbers among all the turns, from 1.
Last line: This takes TURNS turns in STEPS steps.
With --json, an object per line: {&quot;step&quot;:N,&quot;stage&quot;:S,&quot;case&quot;:C,&quot;formula&quot;:F,
&quot;moves&quot;:&quot;R U&apos; F&quot;,&quot;turn&quot;:T}, where C and F are 0 when there are none and T is the number
of the step&apos;s first turn, from 0; then &quot;text&quot;, the same words, &quot;focus&quot;, the places the case
looked at (&quot;UF&quot;, &quot;DFR&quot;), and, when the step is about one piece, &quot;piece&quot;, its place on the solved
cube, and &quot;at&quot;, where it is before the step. The moves of all lines in a row are the very turns
solve plays. A solved cube: &quot;The cube is already solved.&quot; (with --json, no lines at all); a cube
that cannot be solved: the same message and exit status as solve&apos;s.
</translation>
    </message>
    <message>
        <source>Строка batch — строка наклеек (54 буквы U R F D L B, пробелы не в счёт), 162 цифры
файла кубика или ходы от собранного кубика. Ответы выводятся в порядке строк, как только
готовы, по строке на строку:
  turns=ПОВОРОТЫ steps=A,B,C,D solved=yes|no   A..D — шаги этапов 0, 1, 2 и 3..6;
  unreachable=ПРАВИЛО                          кубик, которого поворотами не получить
                                               (правила как у check);
  error: line N: ПРИЧИНА                       строка, в которой нет кубика.
Код выхода batch: 0 все кубики собраны, 1 есть недостижимый или несобранный кубик,
2 есть строка без кубика, 3 ввод или вывод не удался.
</source>
        <translation>A batch line is a facelet string (54 letters U R F D L B, blanks not counted), the 162 digits
of a cube file, or moves from the solved cube. The answers come in the order of the lines, as
soon as they are ready, a line per line:
  turns=TURNS steps=A,B,C,D solved=yes|no      A..D: the steps of stages 0, 1, 2 and 3..6;
  unreachable=RULE                             a cube that turns cannot give
                                               (the rules as for check);
  error: line N: REASON                        a line that holds no cube.
batch exit status: 0 all cubes solved, 1 some cube unreachable or unsolved,
2 some line without a cube, 3 input or output failed.
</translation>
    </message>
    <message>
        <source>Код выхода: 0 успех (кубик собран, достижим), 1 кубик собрать нельзя,
2 ошибка в аргументах, 3 файл кубика или картинки нельзя прочитать или записать,
4 (render) нет OpenGL без экрана.
</source>
        <translation>Exit status: 0 success (cube solved, reachable), 1 the cube cannot be solved,
2 bad arguments, 3 a cube file or picture cannot be read or written,
4 (render) no OpenGL without a display.
</translation>
    </message>
    <message>
        <source>Язык: --lang ru или --lang en, в любом месте строки; без него — русский, когда
он первый из языков, что предпочитает система, или язык не задан (локаль C),
и английский при любом другом. Вывод solve и trace, строки ключ=значение
и имена правил от языка не зависят.
</source>
        <translation>Language: --lang ru or --lang en, anywhere on the line; without it, Russian when it is
the first of the system&apos;s preferred languages or no language is set (the C locale),
and English for any other. What solve and trace print, the key=value lines
and the rule names are the same in every language.
</translation>
    </message>
    <message>
        <source>lesson [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--json]
                        то же, что plan, но как собирает человек: по шагу на формулу,
                        с хваткой кубика, поворотом верха и формулой в буквах хватки</source>
        <translation>lesson [--shuffle SECONDS | --zlt FILE | --facelets S] [MOVE ...] [--json]
                        as plan, but as a person assembles: a step a formula,
                        with the hold of the cube, the turn of the top and the formula in the hold&apos;s letters</translation>
    </message>
    <message>
        <source>case --stage N [--seed S]
                        кубик для тренировки этапа N (1..7): этапы до него собраны, он сам
                        нет; вывести строкой наклеек; одно зерно S — один и тот же кубик</source>
        <translation>case --stage N [--seed S]
                        a cube to practise stage N (1..7) on: the stages before it done,
                        that one not; printed as a facelet string; one seed S, one cube</translation>
    </message>
</context>
</TS>
