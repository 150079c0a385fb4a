<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>LearnColour</name>
    <message>
        <source>белый</source>
        <translation>white</translation>
    </message>
    <message>
        <source>белого</source>
        <translation>white</translation>
    </message>
    <message>
        <source>белым</source>
        <translation>white</translation>
    </message>
    <message>
        <source>бело</source>
        <translation>white</translation>
    </message>
    <message>
        <source>белое</source>
        <translation>white</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>синего</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>синим</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>сине</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>синее</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>пурпурный</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>пурпурного</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>пурпурным</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>пурпурно</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>пурпурное</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation>green</translation>
    </message>
    <message>
        <source>зелёного</source>
        <translation>green</translation>
    </message>
    <message>
        <source>зелёным</source>
        <translation>green</translation>
    </message>
    <message>
        <source>зелёно</source>
        <translation>green</translation>
    </message>
    <message>
        <source>зелёное</source>
        <translation>green</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
    <message>
        <source>красного</source>
        <translation>red</translation>
    </message>
    <message>
        <source>красным</source>
        <translation>red</translation>
    </message>
    <message>
        <source>красно</source>
        <translation>red</translation>
    </message>
    <message>
        <source>красное</source>
        <translation>red</translation>
    </message>
    <message>
        <source>жёлтый</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>жёлтого</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>жёлтым</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>жёлто</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>жёлтое</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>кубик</source>
        <translation>piece</translation>
    </message>
    <message>
        <source>{1}-{2} ребро</source>
        <translation>{1}-{2} edge</translation>
    </message>
    <message>
        <source>{1}-{2}-{3} угол</source>
        <translation>{1}-{2}-{3} corner</translation>
    </message>
</context>
<context>
    <name>LearnMove</name>
    <message>
        <source>нижняя грань</source>
        <translation>bottom face</translation>
    </message>
    <message>
        <source>передняя грань</source>
        <translation>front face</translation>
    </message>
    <message>
        <source>правая грань</source>
        <translation>right face</translation>
    </message>
    <message>
        <source>задняя грань</source>
        <translation>back face</translation>
    </message>
    <message>
        <source>левая грань</source>
        <translation>left face</translation>
    </message>
    <message>
        <source>верхняя грань</source>
        <translation>top face</translation>
    </message>
    <message>
        <source>{move} — {face} по часовой стрелке, если смотреть на неё</source>
        <translation>{move} — turn the {face} clockwise, as seen facing it</translation>
    </message>
    <message>
        <source>{move} — {face} против часовой стрелки, если смотреть на неё</source>
        <translation>{move} — turn the {face} anticlockwise, as seen facing it</translation>
    </message>
</context>
<context>
    <name>LearnPlace</name>
    <message>
        <source>низ</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>вниз</source>
        <translation>down</translation>
    </message>
    <message>
        <source>перед</source>
        <translation>front</translation>
    </message>
    <message>
        <source>вперёд</source>
        <translation>front</translation>
    </message>
    <message>
        <source>право</source>
        <translation>right</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>right</translation>
    </message>
    <message>
        <source>зад</source>
        <translation>back</translation>
    </message>
    <message>
        <source>назад</source>
        <translation>back</translation>
    </message>
    <message>
        <source>лево</source>
        <translation>left</translation>
    </message>
    <message>
        <source>влево</source>
        <translation>left</translation>
    </message>
    <message>
        <source>верх</source>
        <translation>top</translation>
    </message>
    <message>
        <source>вверх</source>
        <translation>up</translation>
    </message>
</context>
<context>
    <name>LearnStage</name>
    <message>
        <source>Собираем крест на нижней грани: четыре ребра с {dIns} цветом внизу, второй цвет каждого совпадает с центром боковой грани.</source>
        <translation>Build the cross on the bottom face: four edges with their {dIns} sticker on the bottom, each one&apos;s other colour matching the centre of its side face.</translation>
    </message>
    <message>
        <source>ребро {n} из 4</source>
        <translation>edge {n} of 4</translation>
    </message>
    <message>
        <source>все четыре ребра на месте</source>
        <translation>all four edges in place</translation>
    </message>
    <message>
        <source>Ставим углы нижнего слоя: четыре угла с {dIns} цветом внизу, два других цвета каждого совпадают с центрами боковых граней.</source>
        <translation>Place the corners of the bottom layer: four corners with their {dIns} sticker on the bottom, each one&apos;s other two colours matching the centres of the side faces.</translation>
    </message>
    <message>
        <source>угол {n} из 4</source>
        <translation>corner {n} of 4</translation>
    </message>
    <message>
        <source>все четыре угла на месте</source>
        <translation>all four corners in place</translation>
    </message>
    <message>
        <source>Собираем средний слой: четыре ребра без {dGen} и {uGen} цвета встают между центрами своих цветов.</source>
        <translation>Build the middle layer: the four edges with neither {dGen} nor {uGen} go between the centres of their colours.</translation>
    </message>
    <message>
        <source>Собираем крест на верхней грани: все четыре верхних ребра должны смотреть {uIns} цветом вверх.</source>
        <translation>Build the cross on the top face: all four top edges must have their {uIns} sticker facing up.</translation>
    </message>
    <message>
        <source>{uIns} цветом вверх: {k} из 4</source>
        <translation>{uIns} facing up: {k} of 4</translation>
    </message>
    <message>
        <source>все четыре ребра смотрят {uIns} цветом вверх</source>
        <translation>all four edges have {uIns} facing up</translation>
    </message>
    <message>
        <source>Ставим рёбра верхнего слоя на свои места: второй цвет каждого совпадает с центром боковой грани.</source>
        <translation>Put the edges of the top layer in their places: each one&apos;s other colour matches the centre of its side face.</translation>
    </message>
    <message>
        <source>Ставим углы верхнего слоя на свои места, пока не глядя, как они повёрнуты.</source>
        <translation>Put the corners of the top layer in their places, not minding yet which way they are turned.</translation>
    </message>
    <message>
        <source>Разворачиваем углы верхнего слоя на их местах, пока {uNom} цвет каждого не посмотрит вверх, и доворачиваем верх: кубик собран.</source>
        <translation>Twist the corners of the top layer in place until each one&apos;s {uNom} sticker faces up, then line up the top: the cube is solved.</translation>
    </message>
</context>
<context>
    <name>LearnStep</name>
    <message>
        <source>Формула сыграна: снова смотрим на кубик, какое ребро ставить дальше.</source>
        <translation>Formula done: look at the cube again to see which edge to place next.</translation>
    </message>
    <message>
        <source>Формула сыграна: снова смотрим на кубик, какой угол ставить дальше.</source>
        <translation>Formula done: look at the cube again to see which corner to place next.</translation>
    </message>
    <message>
        <source>На месте {at}, прямо над своим местом {home}, стоит {piece} {dIns} цветом вверх. Два поворота боковой грани опускают его на место {dIns} цветом вниз.</source>
        <translation>In the {at} slot, right above its home at {home}, sits the {piece} with {dIns} facing up. Two turns of the side face bring it down into place with {dIns} facing down.</translation>
    </message>
    <message>
        <source>На месте {at}, над своим местом {home}, стоит {piece}, но {dIns} цветом {dway}. Поворот верха уводит его на соседнюю грань справа, если смотреть на грань под ним, оттуда оно опускается в средний слой и поворотом своей грани встаёт на место {dIns} цветом вниз; ребро креста под соседней гранью на время уходит и возвращается.</source>
        <translation>In the {at} slot, above its home at {home}, sits the {piece}, but with {dIns} facing {dway}. A turn of the top moves it to the neighbouring face on the right (as seen facing the face below it); from there it drops into the middle layer, and a turn of its face puts it into place with {dIns} facing down. The cross edge under the neighbouring face leaves for a moment and comes back.</translation>
    </message>
    <message>
        <source>На месте {at}, в среднем слое, стоит {piece} {dIns} цветом {dway}. Боковая грань поднимает его в верхний слой, верх отводит его в сторону, и грань возвращается; опустить его на место {home} помогут следующие шаги.</source>
        <translation>In the {at} slot, in the middle layer, sits the {piece} with {dIns} facing {dway}. The side face lifts it into the top layer, the top moves it aside, and the face turns back; the next steps will bring it down to {home}.</translation>
    </message>
    <message>
        <source>На месте {at} стоит {piece}, но перевёрнутым: {dIns} цветом {dway}. Два поворота боковой грани поднимают его наверх, поворот верха отводит его в сторону, и грань возвращается вниз; встать правильно ребру помогут следующие шаги.</source>
        <translation>In the {at} slot sits the {piece}, but flipped: {dIns} faces {dway}. Two turns of the side face lift it to the top, a turn of the top moves it aside, and the face goes back down; the next steps will put the edge in the right way round.</translation>
    </message>
    <message>
        <source>На месте {at} стоит {piece} {dIns} цветом вниз, но его место — {home}. Два поворота боковой грани поднимают его наверх, поворот верха отводит его в сторону, и грань возвращается; оттуда следующие шаги поставят ребро на своё место.</source>
        <translation>In the {at} slot sits the {piece} with {dIns} facing down, but its home is {home}. Two turns of the side face lift it to the top, a turn of the top moves it aside, and the face turns back; from there the next steps will put the edge in its home.</translation>
    </message>
    <message>
        <source>Поворачиваем верх, пока нужное ребро не встанет над своим местом; если крест уже собран, верх сделает полный оборот и вернётся.</source>
        <translation>Turn the top until the edge we need sits above its slot; if the cross is already done, the top goes all the way round and back.</translation>
    </message>
    <message>
        <source>После поворота верха нашлось ребро, которое можно ставить: снова смотрим на кубик.</source>
        <translation>Turning the top has found an edge that can be placed: look at the cube again.</translation>
    </message>
    <message>
        <source>Этап закончен: крест на нижней грани собран.</source>
        <translation>Stage done: the cross on the bottom face is built.</translation>
    </message>
    <message>
        <source>На месте {at}, над своим местом {home}, стоит {piece} {dIns} цветом {dway}. Боковая грань опускается, поворот верха подводит угол к его месту, и грань возвращается вместе с ним: он встаёт на место {dIns} цветом вниз; нижний слой на время разберётся и вернётся.</source>
        <translation>In the {at} slot, above its home at {home}, sits the {piece} with {dIns} facing {dway}. The side face goes down, a turn of the top brings the corner over its slot, and the face comes back up with it: the corner drops into place with {dIns} facing down. The bottom layer comes apart for a moment and goes back together.</translation>
    </message>
    <message>
        <source>На месте {at}, над своим местом {home}, стоит {piece} {dIns} цветом {dway}. Три поворота — боковая грань, верх и та же грань обратно — ставят его на место {dIns} цветом вниз; нижний слой на время разберётся и вернётся.</source>
        <translation>In the {at} slot, above its home at {home}, sits the {piece} with {dIns} facing {dway}. Three turns — the side face, the top, and the same face back — put it into place with {dIns} facing down. The bottom layer comes apart for a moment and goes back together.</translation>
    </message>
    <message>
        <source>На месте {at}, над своим местом {home}, стоит {piece} {dIns} цветом вверх. Восемь поворотов сначала разворачивают его в верхнем слое, потом ставят на место {dIns} цветом вниз; нижний слой на время разберётся и вернётся.</source>
        <translation>In the {at} slot, above its home at {home}, sits the {piece} with {dIns} facing up. Eight turns first twist it round in the top layer, then put it into place with {dIns} facing down. The bottom layer comes apart for a moment and goes back together.</translation>
    </message>
    <message>
        <source>На месте {at}, в нижнем слое, стоит {piece}, повёрнутый {dIns} цветом {dway}. Три поворота поднимают его в верхний слой, откуда следующие шаги поставят его на место {home} как надо.</source>
        <translation>In the {at} slot, in the bottom layer, sits the {piece}, twisted with {dIns} facing {dway}. Three turns lift it into the top layer, from where the next steps will put it into {home} the right way round.</translation>
    </message>
    <message>
        <source>На месте {at} стоит {piece} {dIns} цветом вниз, но его место — {home}. Три поворота поднимают его в верхний слой, откуда следующие шаги поставят его на своё место.</source>
        <translation>In the {at} slot sits the {piece} with {dIns} facing down, but its home is {home}. Three turns lift it into the top layer, from where the next steps will put it in its home.</translation>
    </message>
    <message>
        <source>Поворачиваем верх, пока нужный угол не встанет над своим местом; если углы уже на местах, верх сделает полный оборот и вернётся.</source>
        <translation>Turn the top until the corner we need sits above its slot; if the corners are already in place, the top goes all the way round and back.</translation>
    </message>
    <message>
        <source>После поворота верха нашёлся угол, который можно ставить: снова смотрим на кубик.</source>
        <translation>Turning the top has found a corner that can be placed: look at the cube again.</translation>
    </message>
    <message>
        <source>Этап закончен: нижний слой собран.</source>
        <translation>Stage done: the bottom layer is solved.</translation>
    </message>
    <message>
        <source>На месте {at} стоит {piece}, и его боковой цвет совпадает с центром под ним. Его место — {home}, слева от этого центра, если смотреть на эту грань. Восемь поворотов опускают ребро туда; угол нижнего слоя на время уйдёт и вернётся.</source>
        <translation>In the {at} slot sits the {piece}, its side colour matching the centre below it. Its home is {home}, to the left of that centre as seen facing that face. Eight turns bring the edge down there; a bottom-layer corner leaves for a moment and comes back.</translation>
    </message>
    <message>
        <source>На месте {at} стоит {piece}, и его боковой цвет совпадает с центром под ним. Его место — {home}, справа от этого центра, если смотреть на эту грань. Восемь поворотов опускают ребро туда; угол нижнего слоя на время уйдёт и вернётся.</source>
        <translation>In the {at} slot sits the {piece}, its side colour matching the centre below it. Its home is {home}, to the right of that centre as seen facing that face. Eight turns bring the edge down there; a bottom-layer corner leaves for a moment and comes back.</translation>
    </message>
    <message>
        <source>Поворот верха вывел {piece} на место {at}, над центром его цвета: следующий шаг опустит его на место {home}.</source>
        <translation>A turn of the top has brought the {piece} to the {at} slot, above the centre of its colour: the next step will bring it down to {home}.</translation>
    </message>
    <message>
        <source>Сверху нет ребра, которое можно сразу опустить, а на месте {at} стоит {piece}, и стоит не так, как надо. Восемь поворотов ставят туда ребро с верха и выталкивают это ребро в верхний слой, откуда его опустят следующие шаги.</source>
        <translation>No edge on top can go straight down, and the {piece} in the {at} slot is not placed right. Eight turns put an edge from the top there and push this edge out into the top layer, from where the next steps will bring it down.</translation>
    </message>
    <message>
        <source>Поворачиваем верх, пока одно из верхних рёбер не встанет над центром своего цвета.</source>
        <translation>Turn the top until one of the top edges sits above the centre of its colour.</translation>
    </message>
    <message>
        <source>Все рёбра среднего слоя стоят на своих местах.</source>
        <translation>All the edges of the middle layer are in their places.</translation>
    </message>
    <message>
        <source>Этап закончен: средний слой собран.</source>
        <translation>Stage done: the middle layer is solved.</translation>
    </message>
    <message>
        <source>Наверху {uIns} цветом вверх смотрят два соседних ребра, уголком. Шесть поворотов переворачивают два других, и крест на верхней грани собран; нижние слои на время разберутся и вернутся.</source>
        <translation>On top, two neighbouring edges have {uIns} facing up, making an L. Six turns flip the other two, and the cross on the top face is done; the lower layers come apart for a moment and go back together.</translation>
    </message>
    <message>
        <source>Наверху {uIns} цветом вверх смотрят два противоположных ребра, линией. Шесть поворотов переворачивают два других, и крест на верхней грани собран; нижние слои на время разберутся и вернутся.</source>
        <translation>On top, two opposite edges have {uIns} facing up, making a line. Six turns flip the other two, and the cross on the top face is done; the lower layers come apart for a moment and go back together.</translation>
    </message>
    <message>
        <source>Ни одно верхнее ребро не смотрит {uIns} цветом вверх. Двенадцать поворотов — две формулы подряд — переворачивают все четыре, и крест на верхней грани собран.</source>
        <translation>No top edge has {uIns} facing up. Twelve turns — two formulas in a row — flip all four, and the cross on the top face is done.</translation>
    </message>
    <message>
        <source>Крест на верхней грани уже есть: переворачивать нечего.</source>
        <translation>The cross on the top face is already there: nothing to flip.</translation>
    </message>
    <message>
        <source>Формула сыграна: крест на верхней грани собран.</source>
        <translation>Formula done: the cross on the top face is built.</translation>
    </message>
    <message>
        <source>Этап закончен: крест на верхней грани собран.</source>
        <translation>Stage done: the cross on the top face is built.</translation>
    </message>
    <message>
        <source>На месте {at} стоит {piece}, а его место — {home}. Девять поворотов переставляют рёбра верхнего слоя, и оно встаёт на своё место; нижние слои на время разберутся и вернутся.</source>
        <translation>In the {at} slot sits the {piece}, whose home is {home}. Nine turns move the edges of the top layer about, and it lands in its home; the lower layers come apart for a moment and go back together.</translation>
    </message>
    <message>
        <source>На месте {at}, напротив своего места {home}, стоит {piece}. Двадцать семь поворотов — одна перестановка с тремя разными гранями — ставят его на своё место; нижние слои на время разберутся и вернутся.</source>
        <translation>In the {at} slot, opposite its home at {home}, sits the {piece}. Twenty-seven turns — one swap done with three different faces — put it in its home; the lower layers come apart for a moment and go back together.</translation>
    </message>
    <message>
        <source>На месте {at} стоит {piece}, а его место — {home}. Девять поворотов меняют местами два последних ребра, и все рёбра верхнего слоя встают на свои места; нижние слои на время разберутся и вернутся.</source>
        <translation>In the {at} slot sits the {piece}, whose home is {home}. Nine turns swap the last two edges, and all the edges of the top layer are in their places; the lower layers come apart for a moment and go back together.</translation>
    </message>
    <message>
        <source>Первое ребро верхнего слоя уже на своём месте.</source>
        <translation>The first edge of the top layer is already in its place.</translation>
    </message>
    <message>
        <source>Формула сыграна: смотрим на следующее ребро.</source>
        <translation>Formula done: on to the next edge.</translation>
    </message>
    <message>
        <source>Второе ребро верхнего слоя тоже уже на своём месте.</source>
        <translation>The second edge of the top layer is in its place already too.</translation>
    </message>
    <message>
        <source>Формула сыграна: смотрим на последние рёбра.</source>
        <translation>Formula done: on to the last edges.</translation>
    </message>
    <message>
        <source>Последние рёбра верхнего слоя уже на своих местах.</source>
        <translation>The last edges of the top layer are already in their places.</translation>
    </message>
    <message>
        <source>Этап закончен: рёбра верхнего слоя на своих местах.</source>
        <translation>Stage done: the edges of the top layer are in their places.</translation>
    </message>
    <message>
        <source>На месте {at} стоит {piece}, а его место — {home}. Восемь поворотов переставляют три угла верхнего слоя по кругу, и он встаёт на своё место, пусть пока и повёрнутым; нижние слои на время разберутся и вернутся.</source>
        <translation>In the {at} slot sits the {piece}, whose home is {home}. Eight turns cycle three corners of the top layer, and it lands in its home, though maybe still twisted; the lower layers come apart for a moment and go back together.</translation>
    </message>
    <message>
        <source>Первый угол верхнего слоя уже на своём месте.</source>
        <translation>The first corner of the top layer is already in its place.</translation>
    </message>
    <message>
        <source>Формула сыграна: смотрим на следующий угол.</source>
        <translation>Formula done: on to the next corner.</translation>
    </message>
    <message>
        <source>Второй угол верхнего слоя тоже уже на своём месте, а с ним и остальные.</source>
        <translation>The second corner of the top layer is in its place already too, and so are the rest.</translation>
    </message>
    <message>
        <source>Формула сыграна: углы верхнего слоя на своих местах.</source>
        <translation>Formula done: the corners of the top layer are in their places.</translation>
    </message>
    <message>
        <source>Этап закончен: углы верхнего слоя на своих местах.</source>
        <translation>Stage done: the corners of the top layer are in their places.</translation>
    </message>
    <message>
        <source>На месте {at} стоит {piece}, повёрнутый {uIns} цветом {uway}. Восемь поворотов разворачивают его на месте; нижние слои разберутся и вернутся, когда будут развёрнуты все углы.</source>
        <translation>In the {at} slot sits the {piece}, twisted with {uIns} facing {uway}. Eight turns twist it in place; the lower layers come apart and go back together once all the corners are twisted.</translation>
    </message>
    <message>
        <source>Угол на месте верх-перед-право уже смотрит {uIns} цветом вверх.</source>
        <translation>The corner in the top-front-right slot already has {uIns} facing up.</translation>
    </message>
    <message>
        <source>Поворачиваем верх: на место верх-перед-право, где углы разворачивают, приходит следующий угол.</source>
        <translation>Turn the top: the next corner comes to the top-front-right slot, where corners are twisted.</translation>
    </message>
    <message>
        <source>Поворачиваем верх, пока верхний слой не встанет вровень с остальными.</source>
        <translation>Turn the top until the top layer lines up with the rest.</translation>
    </message>
    <message>
        <source>Верхний слой стоит вровень с остальными: кубик собран.</source>
        <translation>The top layer lines up with the rest: the cube is solved.</translation>
    </message>
    <message>
        <source>Этап закончен: кубик собран.</source>
        <translation>Stage done: the cube is solved.</translation>
    </message>
</context>
<context>
    <name>LessonFormula</name>
    <message>
        <source>ребро вниз</source>
        <translation>edge down</translation>
    </message>
    <message>
        <source>ребро с переворотом</source>
        <translation>edge flipped in</translation>
    </message>
    <message>
        <source>передняя тройка</source>
        <translation>front trigger</translation>
    </message>
    <message>
        <source>подъём ребра слева</source>
        <translation>edge up from the left</translation>
    </message>
    <message>
        <source>ребро наверх</source>
        <translation>edge up</translation>
    </message>
    <message>
        <source>правая тройка</source>
        <translation>right trigger</translation>
    </message>
    <message>
        <source>разворот угла наверху</source>
        <translation>corner turned over on top</translation>
    </message>
    <message>
        <source>подъём угла</source>
        <translation>corner up</translation>
    </message>
    <message>
        <source>вставка влево</source>
        <translation>left insertion</translation>
    </message>
    <message>
        <source>вставка вправо</source>
        <translation>right insertion</translation>
    </message>
    <message>
        <source>уголок в крест</source>
        <translation>L to cross</translation>
    </message>
    <message>
        <source>линия в крест</source>
        <translation>line to cross</translation>
    </message>
    <message>
        <source>обмен рёбер</source>
        <translation>edge swap</translation>
    </message>
    <message>
        <source>круг углов</source>
        <translation>corner cycle</translation>
    </message>
    <message>
        <source>круг углов обратно</source>
        <translation>corner cycle back</translation>
    </message>
    <message>
        <source>разворот угла</source>
        <translation>corner twist</translation>
    </message>
    <message>
        <source>разворот угла обратно</source>
        <translation>corner twist back</translation>
    </message>
</context>
<context>
    <name>LessonStage</name>
    <message>
        <source>Формулы этапа: {list}.</source>
        <translation>Formulas of this stage: {list}.</translation>
    </message>
    <message>
        <source>Теперь кубик должен выглядеть так:</source>
        <translation>Now the cube should look like this:</translation>
    </message>
    <message>
        <source>«{name}» {letters}</source>
        <translation>“{name}” {letters}</translation>
    </message>
</context>
<context>
    <name>LessonStep</name>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Держим кубик {uIns} центром вверх и {fIns} центром к себе.</source>
        <translation>Hold the cube with the {uIns} centre up and the {fIns} centre facing you.</translation>
    </message>
    <message>
        <source>Держим кубик {uIns} центром вверх и поворачиваем его целиком ({rot}), чтобы к себе смотрел {fNom} центр.</source>
        <translation>Hold the cube with the {uIns} centre up and turn it whole ({rot}) so that the {fNom} centre faces you.</translation>
    </message>
    <message>
        <source>Держим кубик как прежде: {fNom} центр к себе.</source>
        <translation>Keep holding the cube as before: the {fNom} centre facing you.</translation>
    </message>
    <message>
        <source>Поворачиваем кубик целиком ({rot}): к себе теперь смотрит {fNom} центр, {uNom} по-прежнему вверху.</source>
        <translation>Turn the whole cube ({rot}): the {fNom} centre now faces you, the {uNom} one is still on top.</translation>
    </message>
    <message>
        <source>Находим {piece}: оно стоит на месте {at0}.</source>
        <translation>Find the {piece}: it is at {at0}.</translation>
    </message>
    <message>
        <source>Находим {piece}: он стоит на месте {at0}.</source>
        <translation>Find the {piece}: it is at {at0}.</translation>
    </message>
    <message>
        <source>Находим {piece}: оно стоит на месте {at0}, {dIns} цветом {dway0}.</source>
        <translation>Find the {piece}: it is at {at0}, its {dIns} sticker facing {dway0}.</translation>
    </message>
    <message>
        <source>Находим {piece}: он стоит на месте {at0}, {dIns} цветом {dway0}.</source>
        <translation>Find the {piece}: it is at {at0}, its {dIns} sticker facing {dway0}.</translation>
    </message>
    <message>
        <source>Поворачиваем верх {adj}: ребро переходит на место {at}.</source>
        <translation>Turn the top {adj}: the edge moves to {at}.</translation>
    </message>
    <message>
        <source>Поворачиваем верх {adj}: угол переходит на место {at}.</source>
        <translation>Turn the top {adj}: the corner moves to {at}.</translation>
    </message>
    <message>
        <source>Оно стоит прямо над своим местом {home}, {dIns} цветом вверх.</source>
        <translation>It is right above its home at {home}, {dIns} facing up.</translation>
    </message>
    <message>
        <source>Оно стоит над своим местом {home}, но {dIns} цветом {dway}.</source>
        <translation>It is above its home at {home}, but with {dIns} facing {dway}.</translation>
    </message>
    <message>
        <source>Оно в среднем слое, а его место — {home}: поднимаем его наверх.</source>
        <translation>It is in the middle layer and its home is {home}: take it up to the top.</translation>
    </message>
    <message>
        <source>Оно на своём месте, но перевёрнуто: поднимаем его наверх.</source>
        <translation>It is in its home but flipped: take it up to the top.</translation>
    </message>
    <message>
        <source>Его место — {home}, а стоит оно на чужом: поднимаем его наверх.</source>
        <translation>Its home is {home}, but it is in another slot: take it up to the top.</translation>
    </message>
    <message>
        <source>Он стоит над своим местом {home}.</source>
        <translation>It is above its home at {home}.</translation>
    </message>
    <message>
        <source>Первый поворот формулы поднимает место {home} в верхний слой, поворот верха подводит к нему угол, последний поворот опускает угол вниз.</source>
        <translation>The formula&apos;s first turn lifts the {home} slot into the top layer, the turn of the top brings the corner to it, and the last turn takes the corner down.</translation>
    </message>
    <message>
        <source>Он на своём месте, но повёрнут не так: поднимаем его наверх.</source>
        <translation>It is in its home but twisted: take it up to the top.</translation>
    </message>
    <message>
        <source>Его место — {home}, а стоит он на чужом: поднимаем его наверх.</source>
        <translation>Its home is {home}, but it is in another slot: take it up to the top.</translation>
    </message>
    <message>
        <source>Его цвет спереди совпадает с центром под ним, а место — {home}, слева от этого центра.</source>
        <translation>Its front colour matches the centre below it, and its home is {home}, left of that centre.</translation>
    </message>
    <message>
        <source>Его цвет спереди совпадает с центром под ним, а место — {home}, справа от этого центра.</source>
        <translation>Its front colour matches the centre below it, and its home is {home}, right of that centre.</translation>
    </message>
    <message>
        <source>Ни одно верхнее ребро нельзя опустить: у каждого есть {uNom} цвет.</source>
        <translation>No top edge can go down: every one of them has {uNom} on it.</translation>
    </message>
    <message>
        <source>Это ребро стоит на своём месте, но перевёрнуто: вынимаем его наверх, ставя на его место ребро сверху.</source>
        <translation>This edge is in its home but flipped: take it out to the top by putting an edge from the top in its slot.</translation>
    </message>
    <message>
        <source>Это ребро стоит на чужом месте, а его место — {home}: вынимаем его наверх, ставя на его место ребро сверху.</source>
        <translation>This edge is in another slot, and its home is {home}: take it out to the top by putting an edge from the top in its slot.</translation>
    </message>
    <message>
        <source>Формула «{name}»: {letters}.</source>
        <translation>Formula “{name}”: {letters}.</translation>
    </message>
    <message>
        <source>После неё ребро стоит на своём месте {home}.</source>
        <translation>Then the edge is in its home at {home}.</translation>
    </message>
    <message>
        <source>После неё ребро стоит на своём месте {home} {dIns} цветом вниз.</source>
        <translation>Then the edge is in its home at {home}, {dIns} facing down.</translation>
    </message>
    <message>
        <source>После неё угол стоит на своём месте {home} {dIns} цветом вниз.</source>
        <translation>Then the corner is in its home at {home}, {dIns} facing down.</translation>
    </message>
    <message>
        <source>После неё ребро стоит на месте {gone}; на своё место {home} оно встанет позже.</source>
        <translation>Then the edge is at {gone}; it goes to its home at {home} later.</translation>
    </message>
    <message>
        <source>После неё угол стоит на месте {gone}; на своё место {home} он встанет позже.</source>
        <translation>Then the corner is at {gone}; it goes to its home at {home} later.</translation>
    </message>
    <message>
        <source>Поворачиваем верх {adj}.</source>
        <translation>Turn the top {adj}.</translation>
    </message>
    <message>
        <source>Ни одно верхнее ребро не смотрит {uIns} цветом вверх.</source>
        <translation>No top edge has {uIns} facing up.</translation>
    </message>
    <message>
        <source>Вверх {uIns} цветом смотрят два соседних верхних ребра, уголком: {edges}. Уголок должен быть сзади слева.</source>
        <translation>Two neighbouring top edges have {uIns} facing up, making an L: {edges}. The L must be at the back left.</translation>
    </message>
    <message>
        <source>Вверх {uIns} цветом смотрят два противоположных верхних ребра, линией: {edges}. Линия должна идти слева направо.</source>
        <translation>Two opposite top edges have {uIns} facing up, making a line: {edges}. The line must run from left to right.</translation>
    </message>
    <message>
        <source>После неё все четыре верхних ребра смотрят {uIns} цветом вверх: крест собран.</source>
        <translation>Then all four top edges have {uIns} facing up: the cross is done.</translation>
    </message>
    <message>
        <source>После неё {uIns} цветом вверх смотрят {edges}.</source>
        <translation>Then {uIns} faces up on {edges}.</translation>
    </message>
    <message>
        <source>Два верхних ребра стоят напротив своих мест: это обмен рёбер три раза подряд, каждый раз с другой стороны.</source>
        <translation>Two top edges are opposite their homes: this takes the edge swap three times in a row, each time from another side.</translation>
    </message>
    <message>
        <source>Обмен {k} из 3.</source>
        <translation>Swap {k} of 3.</translation>
    </message>
    <message>
        <source>Сейчас ни одно верхнее ребро не стоит на своём месте.</source>
        <translation>Right now no top edge is in its home.</translation>
    </message>
    <message>
        <source>Сейчас ни один верхний угол не стоит на своём месте.</source>
        <translation>Right now no top corner is in its home.</translation>
    </message>
    <message>
        <source>Сейчас на своих местах: {list}.</source>
        <translation>Right now in their homes: {list}.</translation>
    </message>
    <message>
        <source>Формула «{name}»: {letters}. Она переставляет {moved}</source>
        <translation>Formula “{name}”: {letters}. It moves {moved}</translation>
    </message>
    <message>
        <source>, а {stayed} оставляет на местах</source>
        <translation> and leaves {stayed} where they are</translation>
    </message>
    <message>
        <source>После неё все четыре верхних ребра на своих местах.</source>
        <translation>Then all four top edges are in their homes.</translation>
    </message>
    <message>
        <source>После неё все четыре верхних угла на своих местах.</source>
        <translation>Then all four top corners are in their homes.</translation>
    </message>
    <message>
        <source>После неё на своих местах: {list}.</source>
        <translation>Then in their homes: {list}.</translation>
    </message>
    <message>
        <source>Поворачиваем верх {adj}: на место {at} приходит {piece}.</source>
        <translation>Turn the top {adj}: the {piece} comes to {at}.</translation>
    </message>
    <message>
        <source>{Piece} на месте {at} смотрит {uIns} цветом {uway}, а не вверх. Формула «{name}»: {letters}.</source>
        <translation>The {piece} at {at} has {uIns} facing {uway}, not up. Formula “{name}”: {letters}.</translation>
    </message>
    <message>
        <source>После неё угол смотрит {uIns} цветом вверх.</source>
        <translation>Then the corner has {uIns} facing up.</translation>
    </message>
    <message>
        <source>Нижние слои снова собраны.</source>
        <translation>The lower layers are whole again.</translation>
    </message>
    <message>
        <source>Нижние слои пока разобраны: они вернутся, когда будут развёрнуты все углы верхнего слоя.</source>
        <translation>The lower layers are scrambled for now: they come back once all the top corners are twisted.</translation>
    </message>
    <message>
        <source>Поворачиваем верх {adj}: верхний слой встаёт вровень с остальными.</source>
        <translation>Turn the top {adj}: the top layer lines up with the rest.</translation>
    </message>
    <message>
        <source>Кубик собран.</source>
        <translation>The cube is solved.</translation>
    </message>
    <message>
        <source>углов готово: {k} из 4</source>
        <translation>corners done: {k} of 4</translation>
    </message>
    <message>
        <source>рёбер готово: {k} из 4</source>
        <translation>edges done: {k} of 4</translation>
    </message>
    <message>
        <source>После неё угол смотрит {uIns} цветом {uwayAfter}.</source>
        <translation>Then the corner has {uIns} facing {uwayAfter}.</translation>
    </message>
</context>
</TS>
