<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pt_BR">
<context>
    <name>calc</name>
    <message>
        <source>litros</source>
        <translation>litres</translation>
    </message>
    <message>
        <source>mililitros</source>
        <translation>millilitres</translation>
    </message>
    <message>
        <source>milímetros</source>
        <translation>millimetres</translation>
    </message>
    <message>
        <source>milímetros quadrados</source>
        <translation>square millimetres</translation>
    </message>
    <message>
        <source>milímetros cúbicos</source>
        <translation>cubic millimetres</translation>
    </message>
    <message>
        <source>centímetros</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>centímetros quadrados</source>
        <translation>square centimetres</translation>
    </message>
    <message>
        <source>centímetros cúbicos</source>
        <translation>cubic centimetres</translation>
    </message>
    <message>
        <source>decímetros</source>
        <translation>decimetres</translation>
    </message>
    <message>
        <source>decímetros quadrados</source>
        <translation>square decimetres</translation>
    </message>
    <message>
        <source>decímetros cúbicos</source>
        <translation>cubic decimetres</translation>
    </message>
    <message>
        <source>metros</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>metros quadrados</source>
        <translation>square metres</translation>
    </message>
    <message>
        <source>metros cúbicos</source>
        <translation>cubic metres</translation>
    </message>
</context>
<context>
    <name>forms::Language</name>
    <message>
        <source>pt_BR</source>
        <translation>en_GB</translation>
    </message>
</context>
<context>
    <name>forms::TFormLicenca</name>
    <message>
        <source>Licença de Uso</source>
        <translation>Licence Agreement</translation>
    </message>
</context>
<context>
    <name>forms::TFormSelecao</name>
    <message>
        <source>Licença de Uso</source>
        <translation>Licence Agreement</translation>
    </message>
</context>
</TS>
