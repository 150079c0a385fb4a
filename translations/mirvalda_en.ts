<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>О программе</source>
        <translation>About Mirvalda</translation>
    </message>
    <message>
        <source>Мирвалда</source>
        <translation>Mirvalda</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Показывает кубик 3×3×3 и собирает его по слоям.</source>
        <translation>Shows a 3×3×3 cube in 3D and solves it layer by layer.</translation>
    </message>
</context>
<context>
    <name>CColourEditor</name>
    <message>
        <source>не раскрашено</source>
        <translation>unpainted</translation>
    </message>
    <message>
        <source>белый</source>
        <translation>white</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>пурпурный</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation>green</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
    <message>
        <source>жёлтый</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>пурпурный — на обычном кубике оранжевый</source>
        <translation>magenta — orange on a standard cube</translation>
    </message>
    <message>
        <source>Кубик можно собрать.</source>
        <translation>This cube can be solved.</translation>
    </message>
    <message>
        <source>Раскрасить кубик</source>
        <translation>Paint the Cube</translation>
    </message>
    <message>
        <source>Начать с:</source>
        <translation>Start from:</translation>
    </message>
    <message>
        <source>&amp;Текущего кубика</source>
        <translation>&amp;Current cube</translation>
    </message>
    <message>
        <source>&amp;Собранного</source>
        <translation>So&amp;lved cube</translation>
    </message>
    <message>
        <source>&amp;Пустого</source>
        <translation>&amp;Blank cube</translation>
    </message>
    <message>
        <source>Кисть и число наклеек:</source>
        <translation>Brush and sticker counts:</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Со&amp;хранить…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Не раскрашено: %1</source>
        <translation>Unpainted: %1</translation>
    </message>
    <message>
        <source>Ошибка при открытии.</source>
        <translation>Could not open the file.</translation>
    </message>
    <message>
        <source>Ошибка при записи.</source>
        <translation>Could not save the file.</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>В файл можно записать только кубик, у которого раскрашены все наклейки.</source>
        <translation>Only a cube with every sticker painted can be saved to a file.</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Низ</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Перед</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Право</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Зад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Лево</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Верх</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Это ошибка всего кубика: её нельзя указать на одном кубике.</source>
        <translation>The fault is in the whole cube: it cannot be pinned on one piece.</translation>
    </message>
    <message>
        <source>Клавиши, которыми наклейка под курсором раскрашивается этим цветом</source>
        <translation>The keys that paint the sticker under the cursor in this colour</translation>
    </message>
    <message>
        <source>Клавиши: %1</source>
        <translation>Keys: %1</translation>
    </message>
</context>
<context>
    <name>CCubeDlg</name>
    <message>
        <source>Мирвалда v. %1</source>
        <translation>Mirvalda v. %1</translation>
    </message>
    <message>
        <source>Этап: %1. </source>
        <translation>Stage: %1. </translation>
    </message>
    <message>
        <source>Кубик собран.</source>
        <translation>The cube is solved.</translation>
    </message>
    <message>
        <source>На своих местах %1 из 20 кубиков.</source>
        <translation>%1 of 20 pieces are in place.</translation>
    </message>
    <message>
        <source> Последний поворот: %1.</source>
        <translation> Last turn: %1.</translation>
    </message>
    <message>
        <source>кубик.zlt</source>
        <translation>cube.zlt</translation>
    </message>
</context>
<context>
    <name>CCubeView</name>
    <message>
        <source>Кубик</source>
        <translation>Cube</translation>
    </message>
</context>
<context>
    <name>CFollowAlong</name>
    <message>
        <source>белый</source>
        <translation>white</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>пурпурный</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation>green</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
    <message>
        <source>жёлтый</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>оранжевый</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Поворот назад (Backspace)</source>
        <translation>Turn back (Backspace)</translation>
    </message>
    <message>
        <source>Сделал</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Я сделал этот поворот на своём кубике (пробел)</source>
        <translation>I have made this turn on my cube (Space)</translation>
    </message>
    <message>
        <source>Показать ещё раз</source>
        <translation>Show Again</translation>
    </message>
    <message>
        <source>Показать последний поворот ещё раз</source>
        <translation>Show the last turn again</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Мой кубик выглядит так же: дальше (Enter)</source>
        <translation>My cube looks the same: go on (Enter)</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Мой кубик выглядит иначе: перекрасить грани, которые отличаются</source>
        <translation>My cube looks different: repaint the faces that differ</translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Закончить; кубик остаётся как есть (Esc)</source>
        <translation>Stop following along; the cube stays as it is (Esc)</translation>
    </message>
    <message>
        <source>%1 центр вниз, %2 к себе</source>
        <translation>%1 centre down, %2 towards you</translation>
    </message>
    <message>
        <source>Как держать кубик</source>
        <translation>How to hold the cube</translation>
    </message>
    <message>
        <source>Возьмите свой кубик так: %1. Держите его так до конца: картинка показывает кубик спереди, как вы его держите. Когда возьмёте, нажмите «Сделал» (пробел).</source>
        <translation>Hold your cube like this: %1. Keep holding it this way to the end: the picture shows the cube from the front, as you hold it. Once you have it, press “Done” (Space).</translation>
    </message>
    <message>
        <source>Этап %1 из 7: %2. Поворот %3 из %4.</source>
        <translation>Stage %1 of 7: %2. Turn %3 of %4.</translation>
    </message>
    <message>
        <source>Сделайте этот поворот на своём кубике и нажмите «Сделал» (пробел).</source>
        <translation>Make this turn on your cube and press “Done” (Space).</translation>
    </message>
    <message>
        <source>Этап %1 из 7 закончен: %2.</source>
        <translation>Stage %1 of 7 done: %2.</translation>
    </message>
    <message>
        <source>Ваш кубик выглядит так же?</source>
        <translation>Does your cube look the same?</translation>
    </message>
    <message>
        <source>Сравните свой кубик с картинкой со всех сторон. Если всё так же, нажмите «Да» (Enter). Если что-то не так, нажмите «Нет» и перекрасьте грани, которые отличаются.</source>
        <translation>Compare your cube with the picture from every side. If it looks the same, press “Yes” (Enter). If something differs, press “No” and repaint the faces that differ.</translation>
    </message>
    <message>
        <source>Кубик собран!</source>
        <translation>The cube is solved!</translation>
    </message>
    <message>
        <source>Готово: ваш кубик собран. Esc — закончить.</source>
        <translation>Done: your cube is solved. Esc finishes.</translation>
    </message>
</context>
<context>
    <name>CFollowPanel</name>
    <message>
        <source>Все шесть граней, как они должны выглядеть сейчас</source>
        <translation>All six faces as they should look now</translation>
    </message>
    <message>
        <source>Развёртка кубика</source>
        <translation>Cube net</translation>
    </message>
</context>
<context>
    <name>CFormulaMoves</name>
    <message>
        <source>Ходы формулы</source>
        <translation>Formula moves</translation>
    </message>
    <message>
        <source>Щелчок по ходу показывает кубик перед ним</source>
        <translation>Click a move to see the cube before it</translation>
    </message>
    <message>
        <source>; следующий ход: </source>
        <translation>; next move: </translation>
    </message>
</context>
<context>
    <name>CFormulaPanel</name>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Этап</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Номер формулы в этапе</source>
        <translation>Formula number in the stage</translation>
    </message>
    <message>
        <source>Номер хода</source>
        <translation>Move number</translation>
    </message>
    <message>
        <source>формула %1 из %2</source>
        <translation>formula %1 of %2</translation>
    </message>
    <message>
        <source>ход %1 из %2</source>
        <translation>move %1 of %2</translation>
    </message>
    <message>
        <source>«%1», %2</source>
        <translation>“%1”, %2</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Запись ходов</source>
        <translation>Move notation</translation>
    </message>
    <message>
        <source>Этапы сборки</source>
        <translation>Stages of the solve</translation>
    </message>
    <message>
        <source>Раскраска кубика</source>
        <translation>Painting the cube</translation>
    </message>
    <message>
        <source>Четыре ребра нижнего слоя на своих местах: на нижней грани крест её цвета, и каждое ребро совпадает по цвету с центром своей боковой грани.</source>
        <translation>The four edges of the bottom layer are in place: a cross of its colour on the bottom face, and each edge matches the centre of its side face.</translation>
    </message>
    <message>
        <source>Четыре угла нижнего слоя на своих местах: нижний слой собран целиком.</source>
        <translation>The four corners of the bottom layer are in place: the whole bottom layer is solved.</translation>
    </message>
    <message>
        <source>Четыре ребра среднего слоя на своих местах: собраны два слоя из трёх.</source>
        <translation>The four edges of the middle layer are in place: two layers of three are solved.</translation>
    </message>
    <message>
        <source>На верхней грани крест её цвета; рёбра верхнего слоя ещё могут стоять не на своих местах.</source>
        <translation>A cross of its colour on the top face; the top layer&apos;s edges may still be out of place.</translation>
    </message>
    <message>
        <source>Рёбра верхнего слоя на своих местах: крест совпадает по цвету с центрами боковых граней.</source>
        <translation>The top layer&apos;s edges are in place: the cross matches the centres of the side faces.</translation>
    </message>
    <message>
        <source>Углы верхнего слоя на своих местах, хотя, может быть, ещё повёрнуты не той стороной вверх.</source>
        <translation>The top layer&apos;s corners are in place, though some may still have the wrong side up.</translation>
    </message>
    <message>
        <source>Углы верхнего слоя развёрнуты цветом верхней грани вверх: кубик собран.</source>
        <translation>The top layer&apos;s corners are turned with the top face&apos;s colour up: the cube is solved.</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Найти в справке</source>
        <translation>Find in the help</translation>
    </message>
    <message>
        <source>&amp;Найти:</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>Найти &amp;далее</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>Разделы справки</source>
        <translation>Help sections</translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Клавиши команд действуют, где бы ни был фокус в окне. Команды обучения, сборки вместе и тренировки доступны, пока они открыты; в тренировке грани F и R — те, что к вам и справа, как кубик показан сейчас.</source>
        <translation>A command&apos;s keys work wherever the focus is in the window. The commands of learn mode, of following along and of practice work while those are open; in practice the faces F and R are the ones towards you and on your right, as the cube is shown now.</translation>
    </message>
    <message>
        <source>Задержка после поворота: 100 … 500 мс</source>
        <translation>Pause after each turn: 100 … 500 ms</translation>
    </message>
    <message>
        <source>Повернуть грань по часовой стрелке (с Shift — против часовой)</source>
        <translation>Turn a face clockwise (with Shift, counter-clockwise)</translation>
    </message>
    <message>
        <source>Над видом: повернуть вид кубика</source>
        <translation>Over the view: turn the view of the cube</translation>
    </message>
    <message>
        <source>Остановить ходы и автосборку</source>
        <translation>Stop typed moves and the automatic solve</translation>
    </message>
    <message>
        <source>Мышь</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Потянуть наклейку — повернуть её слой; потянуть мимо кубика — повернуть вид; колесо — ближе или дальше</source>
        <translation>Drag a sticker to turn its layer; drag beside the cube to turn the view; the wheel brings it nearer or farther</translation>
    </message>
    <message>
        <source>Каждая грань кубика названа буквой и цифрой. Лог пишет ходы цифрами; «Вид» → «Буквенная запись ходов» показывает их буквами. Обучение всегда пишет формулы буквами.</source>
        <translation>Each face of the cube has a letter and a digit. The log writes moves in digits; “View” → “Letter Notation” shows them in letters. Learn mode always writes its formulas in letters.</translation>
    </message>
    <message>
        <source>Буква или цифра без знака — четверть оборота грани по часовой стрелке, если смотреть на неё. Штрих &apos; — четверть оборота против часовой стрелки: R&apos; или 3&apos;.</source>
        <translation>A letter or digit alone is a quarter turn of that face clockwise, as seen looking at it. A prime &apos; is a quarter turn counter-clockwise: R&apos; or 3&apos;.</translation>
    </message>
    <message>
        <source>Двойка после буквы — пол-оборота: R2 — то же, что R R.</source>
        <translation>A 2 after the letter is a half turn: R2 is the same as R R.</translation>
    </message>
    <message>
        <source>y — поворот всего кубика в руках, как при U: правая грань выходит вперёд. y&apos; — в другую сторону. Формулы обучения пишутся для того, как вы держите кубик.</source>
        <translation>y turns the whole cube in your hands the way U turns: the right face comes to the front. y&apos; turns it the other way. Learn mode writes its formulas for the way you hold the cube.</translation>
    </message>
    <message>
        <source>Кубик собирается слой за слоем, в семь этапов. Картинки показывают кубик после каждого этапа, как его рисует обучение: детали этого этапа в цвете, собранные раньше — бледнее, остальные — серые.</source>
        <translation>The cube is solved layer by layer, in seven stages. The pictures show the cube after each stage as learn mode draws it: that stage&apos;s pieces in colour, those solved before paler, the rest grey.</translation>
    </message>
    <message>
        <source>Этап %1 из 7: %2</source>
        <translation>Stage %1 of 7: %2</translation>
    </message>
    <message>
        <source>Кубик после этапа «%1»</source>
        <translation>The cube after the stage “%1”</translation>
    </message>
    <message>
        <source>«Правка» → «Раскрасить кубик…» (Ctrl+E) показывает развёртку кубика: раскрасьте её, как выглядит ваш кубик, и нажмите «Применить».</source>
        <translation>“Edit” → “Paint Cube…” (Ctrl+E) shows the cube unfolded: paint it as your cube looks and press “Apply”.</translation>
    </message>
    <message>
        <source>Выбрать соседнюю наклейку</source>
        <translation>Move to the neighbouring sticker</translation>
    </message>
    <message>
        <source>Раскрасить наклейку цветом этой грани собранного кубика и перейти к следующей</source>
        <translation>Paint the sticker with that face&apos;s colour on the solved cube and move on to the next one</translation>
    </message>
    <message>
        <source>Стереть цвет наклейки</source>
        <translation>Clear the sticker&apos;s colour</translation>
    </message>
    <message>
        <source>Щелчок по цвету, затем по наклейкам — раскрасить их этим цветом</source>
        <translation>Click a colour, then stickers, to paint them with it</translation>
    </message>
</context>
<context>
    <name>CImageExportDlg</name>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Размер картинки:</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <source>&amp;Как вид (%1×%2)</source>
        <translation>&amp;Same as the view (%1×%2)</translation>
    </message>
    <message>
        <source>&amp;Вдвое больше (%1×%2)</source>
        <translation>&amp;Double size (%1×%2)</translation>
    </message>
    <message>
        <source>&amp;Прозрачный фон</source>
        <translation>&amp;Transparent background</translation>
    </message>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>кубик.png</source>
        <translation>cube.png</translation>
    </message>
    <message>
        <source>Ошибка при записи.
«%1»: %2</source>
        <translation>Could not save the image.
“%1”: %2</translation>
    </message>
    <message>
        <source>картинку этого размера нарисовать не удалось.</source>
        <translation>an image of this size could not be drawn.</translation>
    </message>
    <message>
        <source>файл записать нельзя.</source>
        <translation>the file cannot be written.</translation>
    </message>
</context>
<context>
    <name>CLearnMode</name>
    <message>
        <source>Кубик уже собран.</source>
        <translation>The cube is already solved.</translation>
    </message>
    <message>
        <source>Кубик собран.</source>
        <translation>The cube is solved.</translation>
    </message>
    <message>
        <source>
Следующий поворот: </source>
        <translation>
Next turn: </translation>
    </message>
</context>
<context>
    <name>CLearnPanel</name>
    <message>
        <source>Что делает этот шаг</source>
        <translation>What this step does</translation>
    </message>
    <message>
        <source>Темп обучения: сколько длится один поворот</source>
        <translation>Learning pace: how long one turn takes</translation>
    </message>
    <message>
        <source>Темп обучения</source>
        <translation>Learning pace</translation>
    </message>
    <message>
        <source>Темп: %1 с</source>
        <translation>Pace: %1 s</translation>
    </message>
    <message>
        <source>Все шесть граней, как они должны выглядеть после этапа</source>
        <translation>All six faces as they should look after the stage</translation>
    </message>
    <message>
        <source>Развёртка кубика</source>
        <translation>Cube net</translation>
    </message>
</context>
<context>
    <name>CLogPanel</name>
    <message>
        <source>Журнал ходов</source>
        <translation>Move log</translation>
    </message>
    <message>
        <source>Все повороты и события с последнего нажатия «Новый»</source>
        <translation>Every turn and event since the last “New”</translation>
    </message>
</context>
<context>
    <name>CMasteryTable</name>
    <message>
        <source>Освоено</source>
        <translation>Mastered</translation>
    </message>
    <message>
        <source>Этап</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Буквы</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Уверенность</source>
        <translation>Confidence</translation>
    </message>
    <message>
        <source>Попыток</source>
        <translation>Attempts</translation>
    </message>
    <message>
        <source>Без подсказок</source>
        <translation>Without hints</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Последний раз</source>
        <translation>Last practised</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>не было</source>
        <translation>never</translation>
    </message>
</context>
<context>
    <name>CMovesDialog</name>
    <message>
        <source>Ввести ходы</source>
        <translation>Type Moves</translation>
    </message>
    <message>
        <source>Ходы цифрами 1..6 или буквами U R F D L B, например R U R&apos; U&apos; или 3 6 3&apos; 6&apos;.
Штрих &apos; — против часовой стрелки, 2 — пол-оборота.</source>
        <translation>Moves as digits 1..6 or letters U R F D L B, for example R U R&apos; U&apos; or 3 6 3&apos; 6&apos;.
A prime &apos; turns anticlockwise, a 2 makes a half turn.</translation>
    </message>
    <message>
        <source>Сыграть</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Не введено ни одного хода.</source>
        <translation>No moves typed.</translation>
    </message>
</context>
<context>
    <name>CNetWidget</name>
    <message>
        <source>Развёртка кубика</source>
        <translation>Cube net</translation>
    </message>
    <message>
        <source>Стрелки — выбрать наклейку, буква или цифра цвета — раскрасить её, Delete — сделать её нераскрашенной</source>
        <translation>Arrows pick a sticker, a colour&apos;s letter or digit paints it, Delete unpaints it</translation>
    </message>
    <message>
        <source>%1, наклейка %2: %3</source>
        <translation>%1, sticker %2: %3</translation>
    </message>
</context>
<context>
    <name>CPracticeMode</name>
    <message>
        <source>Кубик собран.</source>
        <translation>The cube is solved.</translation>
    </message>
    <message>
        <source>Тренировать на нём нечего: выберите этап и нажмите «Другой случай».</source>
        <translation>There is nothing to practise on it: choose a stage and press “Another case”.</translation>
    </message>
    <message>
        <source>Этап %1 собран</source>
        <translation>Stage %1 done</translation>
    </message>
    <message>
        <source>Время: %1. Поворотов: %2, в уроке для этого кубика: %3. Подсказок: %4.</source>
        <translation>Time: %1. Turns: %2, the lesson&apos;s for this cube: %3. Hints: %4.</translation>
    </message>
    <message>
        <source>Дальше: следующий этап на этом кубике или другой случай.</source>
        <translation>Next: the next stage on this cube, or another case.</translation>
    </message>
    <message>
        <source>Кубик собран. Можно взять другой случай.</source>
        <translation>The cube is solved. You can take another case.</translation>
    </message>
    <message>
        <source>Этап %1. %2: готово %3 из 4.</source>
        <translation>Stage %1. %2: %3 of 4 done.</translation>
    </message>
    <message>
        <source>Собранное на прежних этапах сейчас нарушено.</source>
        <translation>What the earlier stages built is broken now.</translation>
    </message>
    <message>
        <source>Поворотов сделано столько, сколько нужно уроку, а деталей не прибавилось. Возьмите подсказку (H).</source>
        <translation>You have made as many turns as the lesson needs, and no piece more is done. Take a hint (H).</translation>
    </message>
    <message>
        <source>Прежние этапы так и остались нарушены: верните их (Backspace) или возьмите подсказку (H).</source>
        <translation>The earlier stages are still broken: put them back (Backspace) or take a hint (H).</translation>
    </message>
    <message>
        <source>Подсказка 1: следующая деталь — %1, она обведена.</source>
        <translation>Hint 1: the next piece is the %1; it is outlined.</translation>
    </message>
    <message>
        <source>Подсказка 1: дело в обведённых деталях.</source>
        <translation>Hint 1: the outlined pieces are the ones that matter.</translation>
    </message>
    <message>
        <source>Подсказка 2: её место обведено тонкой линией. </source>
        <translation>Hint 2: its place is outlined with a thin line. </translation>
    </message>
    <message>
        <source>Подсказка 2: </source>
        <translation>Hint 2: </translation>
    </message>
    <message>
        <source>Держите кубик %1 центром к себе и %2 вверх.</source>
        <translation>Hold the cube with the %1 centre towards you and the %2 one up.</translation>
    </message>
    <message>
        <source>Подсказка 3: формула «%1»: %2.</source>
        <translation>Hint 3: the formula “%1”: %2.</translation>
    </message>
    <message>
        <source>Подсказка 3: %1.</source>
        <translation>Hint 3: %1.</translation>
    </message>
    <message>
        <source>Первый поворот показан стрелкой: %1.</source>
        <translation>The arrow shows the first turn: %1.</translation>
    </message>
    <message>
        <source>Этап %1. %2. Готово %3 из 4.</source>
        <translation>Stage %1. %2. %3 of 4 done.</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Подсказать, что делать дальше: деталь, её место и хват, затем формулу (H)</source>
        <translation>Hint at what to do next: the piece, its place and the hold, then the formula (H)</translation>
    </message>
    <message>
        <source>y&apos;</source>
        <translation>y&apos;</translation>
    </message>
    <message>
        <source>Повернуть кубик в руках к себе левой гранью (Shift+Y)</source>
        <translation>Turn the cube in your hands to bring its left face to you (Shift+Y)</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Повернуть кубик в руках к себе правой гранью (Y)</source>
        <translation>Turn the cube in your hands to bring its right face to you (Y)</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Отменить свой последний поворот (Backspace)</source>
        <translation>Take back your last turn (Backspace)</translation>
    </message>
    <message>
        <source>Следующий этап</source>
        <translation>Next stage</translation>
    </message>
    <message>
        <source>Тренировать следующий этап на этом кубике</source>
        <translation>Practise the next stage on this cube</translation>
    </message>
    <message>
        <source>Другой случай</source>
        <translation>Another case</translation>
    </message>
    <message>
        <source>Новый кубик для выбранного этапа: прежние этапы собраны, этот нет</source>
        <translation>A new cube for the chosen stage: the earlier stages done, that one not</translation>
    </message>
    <message>
        <source>Освоено</source>
        <translation>Mastered</translation>
    </message>
    <message>
        <source>Уверенность растёт на одну ступень с каждым этапом, собранным без подсказок, и падает до первой после подсказки или неудачи. «Самое слабое» даёт случай с самой низкой ступенью, давно не повторявшийся.</source>
        <translation>Confidence goes up one step with each stage done without hints, and falls back to the first after a hint or a failure. “The weakest” gives the case on the lowest step that has gone longest without practice.</translation>
    </message>
</context>
<context>
    <name>CPracticePanel</name>
    <message>
        <source>Этап тренировки</source>
        <translation>Stage practised</translation>
    </message>
    <message>
        <source>Что делать и подсказки</source>
        <translation>What to do, and hints</translation>
    </message>
    <message>
        <source>Этап для другого случая</source>
        <translation>Stage for another case</translation>
    </message>
    <message>
        <source>Этап, для которого «Другой случай» сделает кубик</source>
        <translation>The stage that “Another case” makes a cube for</translation>
    </message>
    <message>
        <source>Этап %1: %2</source>
        <translation>Stage %1: %2</translation>
    </message>
    <message>
        <source>Самое слабое</source>
        <translation>The weakest</translation>
    </message>
    <message>
        <source>Освоено…</source>
        <translation>Mastered…</translation>
    </message>
    <message>
        <source>Какие формулы уже освоены и насколько уверенно</source>
        <translation>Which formulas are mastered, and how surely</translation>
    </message>
</context>
<context>
    <name>CStatusLine</name>
    <message>
        <source>Крест нижнего слоя</source>
        <translation>Bottom cross</translation>
    </message>
    <message>
        <source>Углы нижнего слоя</source>
        <translation>Bottom corners</translation>
    </message>
    <message>
        <source>Рёбра среднего слоя</source>
        <translation>Middle edges</translation>
    </message>
    <message>
        <source>Крест верхнего слоя</source>
        <translation>Top cross</translation>
    </message>
    <message>
        <source>Рёбра верхнего слоя</source>
        <translation>Top edges</translation>
    </message>
    <message>
        <source>Углы верхнего слоя</source>
        <translation>Top corners</translation>
    </message>
    <message>
        <source>Разворот углов верхнего слоя</source>
        <translation>Top corner twist</translation>
    </message>
    <message>
        <source>Кубик собран</source>
        <translation>Cube solved</translation>
    </message>
    <message>
        <source> — ход %1 из %2</source>
        <translation> — turn %1 of %2</translation>
    </message>
    <message>
        <source> — пауза, нажмите «Продолжить»</source>
        <translation> — paused, press “Continue”</translation>
    </message>
    <message>
        <source> — шаг без поворотов: переход к следующей формуле</source>
        <translation> — a step with no turns: on to the next formula</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>Этап сборки</source>
        <translation>Solving stage</translation>
    </message>
    <message>
        <source>Ход автосборки</source>
        <translation>Auto-solve progress</translation>
    </message>
</context>
<context>
    <name>CTimelineStrip</name>
    <message>
        <source>Шкала решения</source>
        <translation>Solution timeline</translation>
    </message>
    <message>
        <source>ход %1 из %2</source>
        <translation>turn %1 of %2</translation>
    </message>
    <message>
        <source>ходы %1–%2 из %3</source>
        <translation>turns %1–%2 of %3</translation>
    </message>
    <message>
        <source>
этап %1 из 7
</source>
        <translation>
stage %1 of 7
</translation>
    </message>
    <message>
        <source>, формул: %1</source>
        <translation>, formulas: %1</translation>
    </message>
</context>
<context>
    <name>CWindowActions</name>
    <message>
        <source>&amp;Новый</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Со&amp;хранить изображение…</source>
        <translation>Save &amp;Image…</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Ввести ходы…</source>
        <translation>&amp;Type Moves…</translation>
    </message>
    <message>
        <source>&amp;Раскрасить кубик…</source>
        <translation>&amp;Paint Cube…</translation>
    </message>
    <message>
        <source>&amp;Копировать как строку</source>
        <translation>&amp;Copy as String</translation>
    </message>
    <message>
        <source>В&amp;ставить строку</source>
        <translation>Paste &amp;String</translation>
    </message>
    <message>
        <source>&amp;Маленький шаг</source>
        <translation>&amp;Small Step</translation>
    </message>
    <message>
        <source>Маленький шаг: одна формула сборки (F6)</source>
        <translation>Small step: one solving formula (F6)</translation>
    </message>
    <message>
        <source>&amp;Большой шаг</source>
        <translation>&amp;Big Step</translation>
    </message>
    <message>
        <source>Большой шаг: весь текущий этап сборки (F7)</source>
        <translation>Big step: the whole current solving stage (F7)</translation>
    </message>
    <message>
        <source>&amp;Автосборка</source>
        <translation>&amp;Auto-Solve</translation>
    </message>
    <message>
        <source>Собрать кубик до конца, поворот за поворотом (F5)</source>
        <translation>Solve the cube to the end, turn by turn (F5)</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Приостановить или продолжить автосборку (F8)</source>
        <translation>Pause or resume the auto-solve (F8)</translation>
    </message>
    <message>
        <source>Перемешать кубик случайными поворотами (Ctrl+R)</source>
        <translation>Shuffle the cube with random turns (Ctrl+R)</translation>
    </message>
    <message>
        <source>&amp;%1 мс</source>
        <translation>&amp;%1 ms</translation>
    </message>
    <message>
        <source>&amp;Панель лога</source>
        <translation>&amp;Log Panel</translation>
    </message>
    <message>
        <source>&amp;Буквенная запись ходов</source>
        <translation>Letter &amp;Notation</translation>
    </message>
    <message>
        <source>Буквы на &amp;наклейках</source>
        <translation>&amp;Sticker Letters</translation>
    </message>
    <message>
        <source>Буква грани на каждой наклейке: U R F D L B — для тех, кто путает цвета</source>
        <translation>Each sticker shows its face letter, U R F D L B, for anyone who mixes up the colours</translation>
    </message>
    <message>
        <source>Оран&amp;жевый вместо пурпурного</source>
        <translation>&amp;Orange for Magenta</translation>
    </message>
    <message>
        <source>Показывать пурпурные наклейки оранжевыми, как на обычном кубике</source>
        <translation>Show the magenta stickers orange, as on a standard cube</translation>
    </message>
    <message>
        <source>Вид с&amp;зади и снизу</source>
        <translation>&amp;Back and Bottom View</translation>
    </message>
    <message>
        <source>Маленький второй вид в углу: кубик сзади и снизу, с тремя гранями, которых не видно спереди</source>
        <translation>A small second view in the corner: the cube from behind and below, with the three faces hidden from the front</translation>
    </message>
    <message>
        <source>&amp;Исходный вид</source>
        <translation>&amp;Home View</translation>
    </message>
    <message>
        <source>&amp;Обучение</source>
        <translation>Learn &amp;Mode</translation>
    </message>
    <message>
        <source>Решение кубика на шкале: шаг за шагом, вперёд и назад, со стрелкой следующего поворота (F9)</source>
        <translation>The cube&apos;s solution on a timeline: step by step, forwards and back, with an arrow for the next turn (F9)</translation>
    </message>
    <message>
        <source>К началу этапа</source>
        <translation>Stage Start</translation>
    </message>
    <message>
        <source>|◀ Этап</source>
        <translation>|◀ Stage</translation>
    </message>
    <message>
        <source>К началу этого или предыдущего этапа (Ctrl+PgUp)</source>
        <translation>To the start of this or the previous stage (Ctrl+PgUp)</translation>
    </message>
    <message>
        <source>К началу формулы</source>
        <translation>Formula Start</translation>
    </message>
    <message>
        <source>◀◀ Формула</source>
        <translation>◀◀ Formula</translation>
    </message>
    <message>
        <source>К началу этой или предыдущей формулы (PgUp)</source>
        <translation>To the start of this or the previous formula (PgUp)</translation>
    </message>
    <message>
        <source>Поворот назад</source>
        <translation>Turn Back</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Отменить один поворот (Backspace)</source>
        <translation>Take back one turn (Backspace)</translation>
    </message>
    <message>
        <source>Следующий поворот</source>
        <translation>Next Turn</translation>
    </message>
    <message>
        <source>Вперёд ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Сделать следующий поворот (пробел)</source>
        <translation>Make the next turn (Space)</translation>
    </message>
    <message>
        <source>К следующей формуле</source>
        <translation>Next Formula</translation>
    </message>
    <message>
        <source>Формула ▶▶</source>
        <translation>Formula ▶▶</translation>
    </message>
    <message>
        <source>К началу следующей формулы (PgDn)</source>
        <translation>To the start of the next formula (PgDn)</translation>
    </message>
    <message>
        <source>К следующему этапу</source>
        <translation>Next Stage</translation>
    </message>
    <message>
        <source>Этап ▶|</source>
        <translation>Stage ▶|</translation>
    </message>
    <message>
        <source>К началу следующего этапа (Ctrl+PgDn)</source>
        <translation>To the start of the next stage (Ctrl+PgDn)</translation>
    </message>
    <message>
        <source>Играть</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Играть решение до конца в выбранном темпе (F5)</source>
        <translation>Play the solution to the end at the chosen pace (F5)</translation>
    </message>
    <message>
        <source>Остановить или продолжить игру (F8)</source>
        <translation>Stop or resume playing (F8)</translation>
    </message>
    <message>
        <source>Повернуть кубик верхом к себе (Ctrl+↑; ↑ над видом)</source>
        <translation>Turn the cube&apos;s top towards you (Ctrl+↑; ↑ over the view)</translation>
    </message>
    <message>
        <source>Повернуть кубик низом к себе (Ctrl+↓; ↓ над видом)</source>
        <translation>Turn the cube&apos;s bottom towards you (Ctrl+↓; ↓ over the view)</translation>
    </message>
    <message>
        <source>Повернуть кубик вправо, к себе левой гранью (Ctrl+←; ← над видом)</source>
        <translation>Turn the cube right, its left face towards you (Ctrl+←; ← over the view)</translation>
    </message>
    <message>
        <source>Повернуть кубик влево, к себе правой гранью (Ctrl+→; → над видом)</source>
        <translation>Turn the cube left, its right face towards you (Ctrl+→; → over the view)</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About Mirvalda</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Шаги</source>
        <translation>&amp;Steps</translation>
    </message>
    <message>
        <source>&amp;Задержка</source>
        <translation>&amp;Delay</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>По&amp;мощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>L&amp;anguage</translation>
    </message>
    <message>
        <source>Показывать &amp;всё</source>
        <translation>Sho&amp;w All</translation>
    </message>
    <message>
        <source>В обучении показывать все детали в цвете, а не только важные для этого шага</source>
        <translation>In learn mode, show every piece in colour, not only those that matter for this step</translation>
    </message>
    <message>
        <source>Собрать сво&amp;й кубик</source>
        <translation>Solve &amp;Your Own Cube</translation>
    </message>
    <message>
        <source>Собрать свой кубик в руках: как его держать, затем поворот за поворотом, с проверкой после каждого этапа (Ctrl+F9)</source>
        <translation>Solve the cube in your hands: how to hold it, then turn by turn, with a check after each stage (Ctrl+F9)</translation>
    </message>
    <message>
        <source>Шаги &amp;автомата</source>
        <translation>Machine ste&amp;ps</translation>
    </message>
    <message>
        <source>В обучении и в сборке вместе показывать шаги автоматической сборки, поворот за поворотом, а не урок</source>
        <translation>In learn mode and follow-along, show the steps of the automatic assembly turn by turn instead of the lesson</translation>
    </message>
    <message>
        <source>&amp;Пауза</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>П&amp;еремешать</source>
        <translation>S&amp;huffle</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Клавиши, запись ходов, этапы сборки и раскраска кубика (F1)</source>
        <translation>Keys, move notation, the stages of the solve and colouring the cube (F1)</translation>
    </message>
    <message>
        <source>Про&amp;должить</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>&amp;Тренировка</source>
        <translation>Pra&amp;ctice</translation>
    </message>
    <message>
        <source>Собрать следующий этап кубика своими поворотами, с подсказками по просьбе (Shift+F9)</source>
        <translation>Solve the next stage of the cube with your own turns, with hints when you ask (Shift+F9)</translation>
    </message>
</context>
<context>
    <name>log</name>
    <message>
        <source>Инициализирован.</source>
        <translation>Initialised.</translation>
    </message>
    <message>
        <source>Файл загружен.</source>
        <translation>File loaded.</translation>
    </message>
    <message>
        <source>Перемешан.</source>
        <translation>Shuffled.</translation>
    </message>
    <message>
        <source>Раскрашен.</source>
        <translation>Painted.</translation>
    </message>
    <message>
        <source>Строка вставлена.</source>
        <translation>String pasted.</translation>
    </message>
    <message>
        <source>Отменено.</source>
        <translation>Undone.</translation>
    </message>
    <message>
        <source>Возвращено.</source>
        <translation>Redone.</translation>
    </message>
    <message>
        <source>Остановлено.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>Сохранённый кубик повреждён и отложен.</source>
        <translation>The kept cube was damaged and has been set aside.</translation>
    </message>
    <message>
        <source>Автомат #%1:</source>
        <translation>Stage #%1:</translation>
    </message>
    <message>
        <source>Было произведено: %1 поворот(ов).</source>
        <translation>Turns made: %1.</translation>
    </message>
    <message>
        <source>Шаг %1: </source>
        <translation>Step %1: </translation>
    </message>
    <message>
        <source>Вручную: </source>
        <translation>By hand: </translation>
    </message>
    <message>
        <source>Ходы: </source>
        <translation>Moves: </translation>
    </message>
    <message>
        <source>Обучение: </source>
        <translation>Learn mode: </translation>
    </message>
    <message>
        <source>Свой кубик: </source>
        <translation>Own cube: </translation>
    </message>
    <message>
        <source>(перекрашен) </source>
        <translation>(repainted) </translation>
    </message>
    <message>
        <source>Случай для тренировки.</source>
        <translation>A case to practise.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Использование: mirvalda [ПАРАМЕТР] [ФАЙЛ]
Показывает кубик 3×3×3 в объёме и собирает его по слоям: по одной формуле,
по одному этапу или целиком, с паузой и задержкой между поворотами.
ФАЙЛ (кубик .zlt) открывается при запуске, как по команде «Открыть».
Без него окно показывает кубик, оставленный при прошлом выходе.

  -h, --help       показать эту справку и выйти
      --version    показать версию и выйти
      --lang ЯЗЫК  язык окна: ru (русский) или en (английский);
                   выбор запоминается, как в меню «Вид» → «Язык»

Окну нужен графический экран (переменная DISPLAY или WAYLAND_DISPLAY).
Та же сборка без окна: mirvalda-cli --help.
</source>
        <translation>Usage: mirvalda [OPTION] [FILE]
Shows a 3×3×3 cube in 3D and solves it layer by layer: one formula,
one stage or all of it at a time, with a pause and a delay between turns.
FILE (a .zlt cube) is opened at start-up, as with “Open”.
Without it the window shows the cube left at the last exit.

  -h, --help       show this help and exit
      --version    show the version and exit
      --lang LANG  the window&apos;s language: ru (Russian) or en (English);
                   the choice is kept, as with View → Language

The window needs a graphical display (DISPLAY or WAYLAND_DISPLAY).
The same solver without a window: mirvalda-cli --help.
</translation>
    </message>
    <message>
        <source>Подробнее: mirvalda --help
</source>
        <translation>More: mirvalda --help
</translation>
    </message>
    <message>
        <source>неверный параметр в командной строке.</source>
        <translation>invalid command-line option.</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>unknown option “%1”.</translation>
    </message>
    <message>
        <source>язык «%1» неизвестен: ru или en.</source>
        <translation>unknown language “%1”: ru or en.</translation>
    </message>
    <message>
        <source>mirvalda: открывается только один файл, а «%1» уже второй.
</source>
        <translation>mirvalda: only one file can be opened, and “%1” is a second one.
</translation>
    </message>
    <message>
        <source>mirvalda: нет графического экрана для окна (переменная DISPLAY не задана)
</source>
        <translation>mirvalda: no graphical display for the window (DISPLAY is not set)
</translation>
    </message>
</context>
</TS>
