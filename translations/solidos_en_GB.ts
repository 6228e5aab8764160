<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pt_BR">
<context>
    <name>forms::CutoutSheet</name>
    <message>
        <source>Em %1 páginas, %2 linhas por %3 colunas: cole cada página sobre a faixa de %4 mm da vizinha da esquerda e da de cima, fazendo coincidir as cruzes.</source>
        <translation>On %1 pages, %2 rows by %3 columns: glue each page onto the %4 mm strip of its neighbours to the left and above, matching the crosses.</translation>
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
