<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pt_BR">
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
