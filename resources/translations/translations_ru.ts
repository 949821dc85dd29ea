<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>GuiApplication</name>
    <message>
        <location filename="../../base/gui/gui_application.cc" line="256"/>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <location filename="../../base/gui/gui_application.cc" line="258"/>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <location filename="../../base/gui/gui_application.cc" line="259"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
</TS>
