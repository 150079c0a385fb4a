<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Cli</name>
    <message>
        <source>после --jobs нужно одно число потоков от 1 до %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>batch читает кубики со стандартного ввода и не принимает «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось записать ответы: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось прочитать стандартный ввод: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нужен этап от 1 до 7: --stage N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>зерно случая — целое число от 0: --seed S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>case не знает «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для этого этапа случай не нашёлся: попробуйте другое зерно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нужен размер картинки: --size ШИРИНАxВЫСОТА, например --size 640x480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>размер «%1» не годится: ШИРИНАxВЫСОТА, от 1 до 8192 точек каждая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нужен файл картинки: -o ФАЙЛ.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поворот вида задаётся двумя числами градусов: --view X,Y, например --view 30,-40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нужен ход стрелки: --arrow ХОД, например --arrow R&apos; или --arrow 3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ход стрелки «%1» не годится: нужен один поворот грани на четверть оборота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>картинку записать нельзя: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после save нужно имя файла.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после --delay нужно одно число миллисекунд от 0 до %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>этап %1 превысил предел шагов: кубик собрать нельзя.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после --shuffle нужно одно число: календарное время в секундах.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кубик задаётся один раз: --shuffle, --zlt или --facelets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после --zlt нужно одно имя файла.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после --facelets нужна одна строка из 54 букв.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после --lang нужен один язык: ru или en.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестная команда «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет OpenGL без экрана (платформа EGL surfaceless из Mesa недоступна).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось создать контекст OpenGL без экрана.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenGL без экрана не умеет рисовать в буфер кадра.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>буфер кадра такого размера создать не удалось.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка OpenGL при рисовании.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Шаг %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, кубик целиком: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, верх: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Этап %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Кубик уже собран.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг %1. Этап %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, случай %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, формула %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без поворотов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (поворот %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (повороты %1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Будет произведено: %1 за %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n поворот(ов)</source>
        <translation>
            <numerusform>%n поворот</numerusform>
            <numerusform>%n поворота</numerusform>
            <numerusform>%n поворотов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n шаг(ов)</source>
        <translation>
            <numerusform>%n шаг</numerusform>
            <numerusform>%n шага</numerusform>
            <numerusform>%n шагов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>stickers [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]
                        сыграть ходы на собранном кубике (или на заданном),
                        вывести наклейки граней 1..6, по строке на грань</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zlt [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]
                        то же, в виде 162 цифр файла кубика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>facelets [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]
                        то же, в виде строки наклеек (см. ниже)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trace [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]
                        сыграть ходы (на заданном кубике), затем собирать кубик по шагам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solve [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--delay МС]
                        перемешать, как в момент СЕКУНДЫ календарного времени, или взять
                        кубик из ФАЙЛА или строки S, сыграть ходы и собрать кубик
                        автоматически, с паузой МС (0..10000, по умолчанию 0) после
                        каждого поворота; выводит журнал и строку turns=ПОВОРОТЫ solved=yes|no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--json]
                        взять кубик, как его берёт solve, и рассчитать его автосборку,
                        ничего не поворачивая: все её шаги, по строке на шаг (см. ниже)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--json]
                        то же, что plan, но как собирает человек: по шагу на формулу,
                        с хваткой кубика, поворотом верха и формулой в буквах хватки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>case --stage N [--seed S]
                        кубик для тренировки этапа N (1..7): этапы до него собраны, он сам
                        нет; вывести строкой наклеек; одно зерно S — один и тот же кубик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save ФАЙЛ [ХОД ...]   сыграть ходы на собранном кубике и сохранить его в файл кубика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>batch [--jobs N]      собрать кубики со стандартного ввода, по одному на строку, в N потоков
                        (по умолчанию по одному на ядро); см. ниже</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]
                        можно ли поворотами получить этот кубик? Выводит reachable
                        или имя нарушенного правила: centres, colour-counts, pieces,
                        corner-twist, edge-flip, parity</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>использование: mirvalda-cli КОМАНДА [АРГУМЕНТЫ]
               mirvalda-cli --help | --version

команды:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход — цифра грани 1..6 (1 низ, 2 перед, 3 право, 4 зад, 5 лево, 6 верх) или буква
U R F D L B (верх, право, перед, низ, лево, зад); &apos; после хода — поворот против часовой
стрелки, 2 после буквы — пол-оборота (R2, R2&apos;). Пробелы между ходами не обязательны
(&quot;RUR&apos;U&apos;&quot; — четыре хода); цифра всегда означает грань (&quot;32&quot; — это 3 и 2).
Ходы можно давать отдельными аргументами или одним в кавычках: &quot;2 6&apos; 3&quot;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка наклеек S — 54 буквы, по девять на грань в порядке U R F D L B; грань читается
по рядам, как видна снаружи (первый ряд U граничит с B, первый ряд D — с F, у остальных —
с U); буква называет грань, центр которой того же цвета. Собранный кубик:
UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB
Строка неверной длины или с другим символом — ошибка вызова (2); строка с неверными
цветами (их число или кубик, которого поворотами не получить) — код 1.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл кубика: ровно 162 цифры 0..5; после них допустимы только пробелы,
табуляции и переводы строки.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код выхода: 0 успех (кубик собран, достижим), 1 кубик собрать нельзя,
2 ошибка в аргументах, 3 файл кубика или картинки нельзя прочитать или записать,
4 (render) нет OpenGL без экрана.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык: --lang ru или --lang en, в любом месте строки; без него — русский, когда
он первый из языков, что предпочитает система, или язык не задан (локаль C),
и английский при любом другом. Вывод solve и trace, строки ключ=значение
и имена правил от языка не зависят.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
