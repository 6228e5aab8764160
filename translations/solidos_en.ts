<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>calc</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Área Superficial Total:</source>
        <translation>Total Surface Area:</translation>
    </message>
    <message>
        <source>Dimensão %1:</source>
        <translation>Dimension %1:</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Campo de Preenchimento Obrigatório</source>
        <translation>Attention! <byte value="xd"/>This Field Is Required</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>H &lt;= D/2</source>
        <translation>Attention! <byte value="xd"/>H &lt;= D/2</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Dimensão D &gt;= Dimensão d</source>
        <translation>Attention! <byte value="xd"/>Dimension D &gt;= Dimension d</translation>
    </message>
    <message>
        <source>Calota Esférica</source>
        <translation>Spherical Cap</translation>
    </message>
    <message>
        <source>D: diâmetro da esfera; H: altura da calota</source>
        <translation>D: diameter of the sphere; H: height of the cap</translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>D: diâmetro da base; H: altura</source>
        <translation>D: diameter of the base; H: height</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Tronco de Cone</source>
        <translation>Frustum of a Cone</translation>
    </message>
    <message>
        <source>D: diâmetro da base maior; d: diâmetro da base menor; H: altura</source>
        <translation>D: diameter of the larger base; d: diameter of the smaller base; H: height</translation>
    </message>
    <message>
        <source>Cubo</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>A: aresta</source>
        <translation>A: edge</translation>
    </message>
    <message>
        <source>Cunha</source>
        <translation>Wedge</translation>
    </message>
    <message>
        <source>A: comprimento da base; B: largura da base; C: altura</source>
        <translation>A: length of the base; B: width of the base; C: height</translation>
    </message>
    <message>
        <source>Esfera Cheia</source>
        <translation>Solid Sphere</translation>
    </message>
    <message>
        <source>D: diâmetro</source>
        <translation>D: diameter</translation>
    </message>
    <message>
        <source>Paralelepípedo</source>
        <translation>Rectangular Prism</translation>
    </message>
    <message>
        <source>A: comprimento; B: largura; C: altura</source>
        <translation>A: length; B: width; C: height</translation>
    </message>
    <message>
        <source>Pirâmide c/ Base Retangular</source>
        <translation>Rectangular Pyramid</translation>
    </message>
    <message>
        <source>Pirâmide Triangular c/ Base Retangular</source>
        <translation>Triangular Prism</translation>
    </message>
    <message>
        <source>Toróide</source>
        <translation>Torus</translation>
    </message>
    <message>
        <source>D: diâmetro médio do anel; d: diâmetro da seção do anel</source>
        <translation>D: mean diameter of the ring; d: diameter of the ring&apos;s cross-section</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Informe o Volume ou a Área Superficial Total</source>
        <translation>Attention! <byte value="xd"/>Enter the Volume or the Total Surface Area</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Informe só um dos dois: Volume ou Área Superficial Total</source>
        <translation>Attention! <byte value="xd"/>Enter only one of the two: Volume or Total Surface Area</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Deixe vazia a dimensão a encontrar</source>
        <translation>Attention! <byte value="xd"/>Leave the dimension to find empty</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Só uma dimensão pode ficar vazia</source>
        <translation>Attention! <byte value="xd"/>Only one dimension may be left empty</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Volume &gt;= %1</source>
        <translation>Attention! <byte value="xd"/>With these dimensions, Volume &gt;= %1</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Volume &lt;= %1</source>
        <translation>Attention! <byte value="xd"/>With these dimensions, Volume &lt;= %1</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Área Superficial Total &gt;= %1</source>
        <translation>Attention! <byte value="xd"/>With these dimensions, Total Surface Area &gt;= %1</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Área Superficial Total &lt;= %1</source>
        <translation>Attention! <byte value="xd"/>With these dimensions, Total Surface Area &lt;= %1</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Nenhum valor da Dimensão %1 dá esse resultado</source>
        <translation>Attention! <byte value="xd"/>No value of Dimension %1 gives this result</translation>
    </message>
</context>
<context>
    <name>forms::Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
</context>
<context>
    <name>forms::Language</name>
    <message>
        <source>pt_BR</source>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>forms::Maker</name>
    <message>
        <source>Quorvane Áreas - Geometria Plana</source>
        <translation>Quorvane Áreas - Plane Geometry</translation>
    </message>
    <message>
        <source>Quorvane Medidas - Conversor de Unidades</source>
        <translation>Quorvane Medidas - Unit Converter</translation>
    </message>
    <message>
        <source>Direitos Autorais Reservados a:</source>
        <translation>Copyright Held By:</translation>
    </message>
</context>
<context>
    <name>forms::Messages</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Printer selected is not valid</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>O serviço de impressão não respondeu. Verifique a impressora e tente de novo.</source>
        <translation>The print service did not answer. Check the printer and try again.</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>There is no default printer currently selected</translation>
    </message>
</context>
<context>
    <name>forms::TFormEntrada</name>
    <message>
        <source>Este programa foi desenvolvido na resolução de vídeo 1024 X 768.
Clicando em &quot;SIM&quot; suas configurações do vídeo serão alteradas.
Ao encerrar o programa, suas configurações anteriores serão reestabelecidas.</source>
        <translation>This program was designed for a screen resolution of 1024 X 768.
Clicking &quot;YES&quot; will change your display settings.
When the program closes, your previous settings will be restored.</translation>
    </message>
    <message>
        <source>Quorvane Sólidos. Volume e Área Superficial de Sólidos Geométricos</source>
        <translation>Quorvane Sólidos. Volume and Surface Area of Geometric Solids</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Aguarde! Carregando o programa.</source>
        <translation>Please wait! Loading the program.</translation>
    </message>
</context>
<context>
    <name>forms::TFormLicenca</name>
    <message>
        <source>Licença de Uso</source>
        <translation>Licence Agreement</translation>
    </message>
    <message>
        <source>Clique aqui para imprimir</source>
        <translation>Click here to print</translation>
    </message>
</context>
<context>
    <name>forms::TFormRequisitos</name>
    <message>
        <source>REQUISITOS NECESSÁRIOS:</source>
        <translation>SYSTEM REQUIREMENTS:</translation>
    </message>
    <message>
        <source>1) Pentium III ou superior;</source>
        <translation>1) Pentium III or higher;</translation>
    </message>
    <message>
        <source>2) Driver CD_ ROM;</source>
        <translation>2) CD-ROM drive;</translation>
    </message>
    <message>
        <source>3) Windows 98 ou Xp;</source>
        <translation>3) Windows 98 or XP;</translation>
    </message>
    <message>
        <source>4) 256 MB de Memória RAM;</source>
        <translation>4) 256 MB of RAM;</translation>
    </message>
    <message>
        <source>5) 50 MB de memória livre no HD;</source>
        <translation>5) 50 MB of free hard disk space;</translation>
    </message>
    <message>
        <source>6) Resolução de Vídeo = 1024 x 768;</source>
        <translation>6) Screen resolution = 1024 x 768;</translation>
    </message>
    <message>
        <source>7) Outlook Express.</source>
        <translation>7) Outlook Express.</translation>
    </message>
    <message>
        <source>Requisitos para instalação</source>
        <translation>Installation requirements</translation>
    </message>
</context>
<context>
    <name>forms::TFormSelecao</name>
    <message>
        <source>Requisitos para Instalação</source>
        <translation>Installation Requirements</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Licença de Uso</source>
        <translation>Licence Agreement</translation>
    </message>
    <message>
        <source>TEL.: %1</source>
        <translation>PHONE: %1</translation>
    </message>
    <message>
        <source>Visite nosso site:</source>
        <translation>Visit our website:</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>forms::TFormUTVolume</name>
    <message>
        <source>PARA CALCULAR:</source>
        <translation>TO CALCULATE:</translation>
    </message>
    <message>
        <source>a) Selecione a aba da figura desejada;</source>
        <translation>a) Select the tab of the solid you want;</translation>
    </message>
    <message>
        <source>b) Preencha os campos correspondentes;</source>
        <translation>b) Fill in its fields;</translation>
    </message>
    <message>
        <source>c) Clique no botão &quot;Calcular&quot;.</source>
        <translation>c) Click the &quot;Calculate&quot; button.</translation>
    </message>
    <message>
        <source>Para Limpar - Clique no botão &quot;Limpar&quot;;</source>
        <translation>To Clear - Click the &quot;Clear&quot; button;</translation>
    </message>
    <message>
        <source>Para Sair - Clique no ícone &quot;Sair&quot; situado no canto superior esquerdo da tela ou clique no &quot;X&quot; situado no canto superior direito da tela;</source>
        <translation>To Exit - Click the &quot;Exit&quot; icon in the upper left corner of the screen or click the &quot;X&quot; in the upper right corner of the screen;</translation>
    </message>
    <message>
        <source>Para Acionar a Calculadora - Clique no ícone da &quot;Calculadora&quot; situado no canto superior esquerdo da tela.</source>
        <translation>To Open the Calculator - Click the &quot;Calculator&quot; icon in the upper left corner of the screen.</translation>
    </message>
    <message>
        <source>Obs: </source>
        <translation>Notes: </translation>
    </message>
    <message>
        <source>- Use sempre as mesmas unidades de medidas nas entradas de dados;</source>
        <translation>- Always use the same units of measurement for all the input data;</translation>
    </message>
    <message>
        <source>- Fique atento para as unidades de entrada. Os dados de saída estarão nas unidades correspondentes aos dados de entrada;</source>
        <translation>- Pay attention to the input units. The results will be in the units that correspond to the input data;</translation>
    </message>
    <message>
        <source>- Ao sair da tela em uso, os dados serão apagados automaticamente;</source>
        <translation>- When you leave the screen in use, its data will be erased automatically;</translation>
    </message>
    <message>
        <source>- O seu teclado estará desabilitado para letras, estando em funcionamento somente o teclado numérico.</source>
        <translation>- Your keyboard will be disabled for letters; only the numeric keypad will work.</translation>
    </message>
    <message>
        <source>Como Utilizar</source>
        <translation>How to Use</translation>
    </message>
</context>
<context>
    <name>forms::TFormVersao</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Clique aqui para sair</source>
        <translation>Click here to exit</translation>
    </message>
</context>
<context>
    <name>forms::TFormVolume</name>
    <message>
        <source>Fórmulas</source>
        <translation>Formulas</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Clique aqui para calcular</source>
        <translation>Click here to calculate</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clique aqui para limpar</source>
        <translation>Click here to clear</translation>
    </message>
    <message>
        <source>Clique aqui para sair</source>
        <translation>Click here to exit</translation>
    </message>
    <message>
        <source>Clique aqui para acionar a calculadora</source>
        <translation>Click here to open the calculator</translation>
    </message>
    <message>
        <source>Como Utilizar</source>
        <translation>How to Use</translation>
    </message>
    <message>
        <source>Volumes - Sólidos</source>
        <translation>Volumes - Solids</translation>
    </message>
    <message>
        <source>&amp;Encontrar uma dimensão</source>
        <translation>&amp;Find a dimension</translation>
    </message>
    <message>
        <source>Encontrar uma dimensão: ligado</source>
        <translation>Find a dimension: on</translation>
    </message>
    <message>
        <source>Encontrar uma dimensão: desligado</source>
        <translation>Find a dimension: off</translation>
    </message>
</context>
</TS>
