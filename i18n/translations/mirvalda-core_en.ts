<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>batch</name>
    <message>
        <source>пустая строка.</source>
        <translation>empty line.</translation>
    </message>
    <message>
        <source>строка длиннее %1 байт.</source>
        <translation>line longer than %1 bytes.</translation>
    </message>
    <message>
        <source>цифры файла кубика: %1</source>
        <translation>cube file digits: %1</translation>
    </message>
</context>
<context>
    <name>cube file</name>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>это папка, а не файл.</source>
        <translation>it is a folder, not a file.</translation>
    </message>
    <message>
        <source>это именованный канал, а не обычный файл.</source>
        <translation>it is a named pipe, not a regular file.</translation>
    </message>
    <message>
        <source>это устройство, а не обычный файл.</source>
        <translation>it is a device, not a regular file.</translation>
    </message>
    <message>
        <source>это не обычный файл.</source>
        <translation>it is not a regular file.</translation>
    </message>
    <message>
        <source>файл пуст.</source>
        <translation>the file is empty.</translation>
    </message>
    <message>
        <source>файл слишком длинный (больше %1 байт).</source>
        <translation>the file is too long (over %1 bytes).</translation>
    </message>
    <message>
        <source>файл слишком короткий: в нём %1 из 162 цифр.</source>
        <translation>the file is too short: it has %1 of the 162 digits.</translation>
    </message>
    <message>
        <source>файл слишком длинный: после 162 цифр идут лишние данные (позиция %1).</source>
        <translation>the file is too long: there is more after the 162 digits (position %1).</translation>
    </message>
    <message>
        <source>недопустимый байт %1 на позиции %2: нужны цифры от 0 до 5.</source>
        <translation>invalid byte %1 at position %2: only the digits 0 to 5 may appear.</translation>
    </message>
    <message>
        <source>нет такого файла или папки.</source>
        <translation>no such file or folder.</translation>
    </message>
    <message>
        <source>нет прав доступа.</source>
        <translation>permission denied.</translation>
    </message>
    <message>
        <source>диск доступен только для чтения.</source>
        <translation>the disk is read-only.</translation>
    </message>
    <message>
        <source>на диске нет места.</source>
        <translation>no space left on the disk.</translation>
    </message>
    <message>
        <source>превышена дисковая квота.</source>
        <translation>the disk quota is exceeded.</translation>
    </message>
    <message>
        <source>превышен допустимый размер файла.</source>
        <translation>the file would be larger than allowed.</translation>
    </message>
    <message>
        <source>часть пути не является папкой.</source>
        <translation>part of the path is not a folder.</translation>
    </message>
    <message>
        <source>слишком длинное имя файла.</source>
        <translation>the file name is too long.</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода.</source>
        <translation>input/output error.</translation>
    </message>
    <message>
        <source>системная ошибка с кодом %1.</source>
        <translation>system error %1.</translation>
    </message>
</context>
<context>
    <name>facelets</name>
    <message>
        <source>Строка должна содержать 54 буквы, а в ней букв: %1.</source>
        <translation>The string must have 54 letters, but it has %1.</translation>
    </message>
    <message>
        <source>Посторонний символ «%1» в позиции %2%3: в строке допустимы только заглавные латинские буквы U, R, F, D, L, B.</source>
        <translation>Unexpected character “%1” at position %2%3: the string may hold only the capital Latin letters U, R, F, D, L, B.</translation>
    </message>
    <message>
        <source> (русская буква)</source>
        <translation> (a Cyrillic letter)</translation>
    </message>
    <message>
        <source>Этот кубик собрать нельзя: каждый цвет должен встречаться ровно девять раз, а в строке %1.</source>
        <translation>This cube cannot be solved: each colour must appear exactly nine times, but the string has %1.</translation>
    </message>
</context>
<context>
    <name>moves</name>
    <message>
        <source>Неверный ход «%1» в позиции %2.</source>
        <translation>Invalid move “%1” at position %2.</translation>
    </message>
</context>
<context>
    <name>run</name>
    <message>
        <source>Внимание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ошибка при открытии.
%1</source>
        <translation>Could not open the file.
%1</translation>
    </message>
    <message>
        <source>Ошибка при записи.
%1</source>
        <translation>Could not save the file.
%1</translation>
    </message>
    <message>
        <source>Сборка завершена! (%1 поворот(ов))</source>
        <translation>Solved! (turns: %1)</translation>
    </message>
    <message>
        <source>Сборка прервана: кубик собрать нельзя.</source>
        <translation>Solving stopped: this cube cannot be solved.</translation>
    </message>
    <message>
        <source>Этот кубик собрать нельзя: %1</source>
        <translation>This cube cannot be solved: %1</translation>
    </message>
    <message>
        <source>центральные наклейки не совпадают с цветами своих граней.</source>
        <translation>the centre stickers do not match the colours of their faces.</translation>
    </message>
    <message>
        <source>каждый цвет должен встречаться ровно девять раз.</source>
        <translation>each colour must appear exactly nine times.</translation>
    </message>
    <message>
        <source>среди рёбер и углов есть несуществующие или повторяющиеся кубики.</source>
        <translation>some edges or corners do not exist on a real cube, or appear twice.</translation>
    </message>
    <message>
        <source>один из углов повёрнут на месте.</source>
        <translation>one corner is twisted in place.</translation>
    </message>
    <message>
        <source>одно из рёбер перевёрнуто на месте.</source>
        <translation>one edge is flipped in place.</translation>
    </message>
    <message>
        <source>два кубика переставлены местами.</source>
        <translation>two pieces are swapped.</translation>
    </message>
</context>
</TS>
