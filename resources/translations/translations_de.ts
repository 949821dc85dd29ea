<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GuiApplication</name>
    <message>
        <location filename="../../base/gui/gui_application.cc" line="256"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location filename="../../base/gui/gui_application.cc" line="258"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location filename="../../base/gui/gui_application.cc" line="259"/>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
</context>
</TS>
