<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pt_BR">
<context>
    <name>forms::CutoutSheet</name>
    <message>
        <source>Em %1 páginas, %2 linhas por %3 colunas: apare cada página nas linhas cinza da esquerda e de cima e cole-a sobre as vizinhas, fazendo coincidir as cruzes da faixa de %4 mm que elas repetem.</source>
        <translation>On %1 pages, %2 rows by %3 columns: trim each page along the grey lines on the left and at the top and glue it onto its neighbours, matching the crosses on the %4 mm strip they share.</translation>
    </message>
    <message>
        <source>Página %1 de %2 (linha %3, coluna %4). Vizinhas: à esquerda %5, acima %6, à direita %7, abaixo %8.</source>
        <translation>Page %1 of %2 (row %3, column %4). Neighbours: left %5, above %6, right %7, below %8.</translation>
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
</TS>
