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
        <translation>Attention! <byte value="xd"/>This field is required</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>H &lt;= D/2</source>
        <translation>Attention! <byte value="xd"/>H &lt;= D/2</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Dimensão D &gt;= Dimensão d</source>
        <translation>Attention! <byte value="xd"/>Dimension D &gt;= dimension d</translation>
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
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Base maior</source>
        <translation>Larger base</translation>
    </message>
    <message>
        <source>Base menor</source>
        <translation>Smaller base</translation>
    </message>
    <message>
        <source>Face lateral</source>
        <translation>Lateral face</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Face triangular</source>
        <translation>Triangular face</translation>
    </message>
    <message>
        <source>Face retangular</source>
        <translation>Rectangular face</translation>
    </message>
    <message>
        <source>Superfície lateral</source>
        <translation>Lateral surface</translation>
    </message>
    <message>
        <source>Superfície curva</source>
        <translation>Curved surface</translation>
    </message>
    <message>
        <source>Círculo máximo</source>
        <translation>Great circle</translation>
    </message>
    <message>
        <source>Tubo desenrolado</source>
        <translation>Unrolled tube</translation>
    </message>
    <message>
        <source>A esfera não tem planificação: sua área é a de quatro círculos do seu diâmetro.</source>
        <translation>A sphere has no net: its area is that of four circles of its diameter.</translation>
    </message>
    <message>
        <source>A calota não tem planificação: sua área é a da parte curva, a de um círculo de raio √(D·H), mais a da base.</source>
        <translation>A cap has no net: its area is the curved part&apos;s, that of a circle of radius √(D·H), plus the base&apos;s.</translation>
    </message>
    <message>
        <source>O toro não tem planificação: seu tubo, de comprimento π·D e diâmetro d, desenrolado é um retângulo π·D × π·d.</source>
        <translation>A torus has no net: its tube, π·D long and d across, unrolls to a rectangle π·D × π·d.</translation>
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
    <message>
        <source>O toro não se recorta em papel: sua superfície curva-se para fora no lado de fora e para dentro no lado do furo, e o papel só se dobra numa direção de cada vez, sem esticar nem encolher.</source>
        <translation>A torus cannot be cut out of paper: its surface curves outwards on the outside and inwards round the hole, and paper bends only one way at a time, without stretching or shrinking.</translation>
    </message>
    <message>
        <source>Estas dimensões não formam um sólido que se possa recortar.</source>
        <translation>These dimensions do not make a solid that can be cut out.</translation>
    </message>
    <message>
        <source>Fuso</source>
        <translation>Gore</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Dimensão %1 &gt;= 0</source>
        <translation>Attention! <byte value="xd"/>Dimension %1 &gt;= 0</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Informe o Volume, a Capacidade ou a Área Superficial Total</source>
        <translation>Attention! <byte value="xd"/>Enter the Volume, the Capacity or the Total Surface Area</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Informe só um: Volume, Capacidade ou Área Superficial Total</source>
        <translation>Attention! <byte value="xd"/>Enter only one: Volume, Capacity or Total Surface Area</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Capacidade &gt;= %1</source>
        <translation>Attention! <byte value="xd"/>With these dimensions, Capacity &gt;= %1</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Capacidade &lt;= %1</source>
        <translation>Attention! <byte value="xd"/>With these dimensions, Capacity &lt;= %1</translation>
    </message>
    <message>
        <source>litros</source>
        <translation>liters</translation>
    </message>
    <message>
        <source>mililitros</source>
        <translation>milliliters</translation>
    </message>
    <message>
        <source>galões</source>
        <translation>gallons</translation>
    </message>
    <message>
        <source>onças fluidas</source>
        <translation>fluid ounces</translation>
    </message>
    <message>
        <source>milímetros</source>
        <translation>millimeters</translation>
    </message>
    <message>
        <source>milímetros quadrados</source>
        <translation>square millimeters</translation>
    </message>
    <message>
        <source>milímetros cúbicos</source>
        <translation>cubic millimeters</translation>
    </message>
    <message>
        <source>centímetros</source>
        <translation>centimeters</translation>
    </message>
    <message>
        <source>centímetros quadrados</source>
        <translation>square centimeters</translation>
    </message>
    <message>
        <source>centímetros cúbicos</source>
        <translation>cubic centimeters</translation>
    </message>
    <message>
        <source>decímetros</source>
        <translation>decimeters</translation>
    </message>
    <message>
        <source>decímetros quadrados</source>
        <translation>square decimeters</translation>
    </message>
    <message>
        <source>decímetros cúbicos</source>
        <translation>cubic decimeters</translation>
    </message>
    <message>
        <source>metros</source>
        <translation>meters</translation>
    </message>
    <message>
        <source>metros quadrados</source>
        <translation>square meters</translation>
    </message>
    <message>
        <source>metros cúbicos</source>
        <translation>cubic meters</translation>
    </message>
    <message>
        <source>polegadas</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>polegadas quadradas</source>
        <translation>square inches</translation>
    </message>
    <message>
        <source>polegadas cúbicas</source>
        <translation>cubic inches</translation>
    </message>
    <message>
        <source>pés</source>
        <translation>feet</translation>
    </message>
    <message>
        <source>pés quadrados</source>
        <translation>square feet</translation>
    </message>
    <message>
        <source>pés cúbicos</source>
        <translation>cubic feet</translation>
    </message>
    <message>
        <source>Capacidade:</source>
        <translation>Capacity:</translation>
    </message>
</context>
<context>
    <name>forms::CutoutSheet</name>
    <message>
        <source>Sem escala: a planificação ocupa a página.</source>
        <translation>Not to scale: the net fills the page.</translation>
    </message>
    <message>
        <source>Escala 1:1 (tamanho real). Imprima a 100 %, sem ajustar à página.</source>
        <translation>Scale 1:1 (true size). Print at 100%, without fitting to the page.</translation>
    </message>
    <message>
        <source>Escala %1. Imprima a 100 %, sem ajustar à página.</source>
        <translation>Scale %1. Print at 100%, without fitting to the page.</translation>
    </message>
    <message>
        <source>Em tamanho real, seriam páginas demais: a planificação foi reduzida.</source>
        <translation>At true size it would take too many pages: the net has been reduced.</translation>
    </message>
    <message>
        <source>Há faces com menos de 1 cm, difíceis de recortar com tesoura: amplie para a escala %1.</source>
        <translation>Some faces are under 1 cm, hard to cut out with scissors: enlarge to scale %1.</translation>
    </message>
    <message>
        <source>Há faces com menos de 1 cm, difíceis de recortar com tesoura.</source>
        <translation>Some faces are under 1 cm, hard to cut out with scissors.</translation>
    </message>
    <message>
        <source>Ângulo do setor da superfície lateral: %1°.</source>
        <translation>Sector angle of the lateral surface: %1°.</translation>
    </message>
    <message>
        <source>A superfície da esfera é curva: o papel dos %1 fusos só se aproxima dela. Área dos fusos: %2; área da esfera, 4π(D/2)²: %3.</source>
        <translation>The sphere&apos;s surface is curved: the paper of the %1 gores only approximates it. Area of the gores: %2; area of the sphere, 4π(D/2)²: %3.</translation>
    </message>
    <message>
        <source>A superfície da calota é curva: o papel dos %1 fusos só se aproxima dela. Área dos fusos: %2; área da parte curva, π·D·H: %3.</source>
        <translation>The cap&apos;s surface is curved: the paper of the %1 gores only approximates it. Area of the gores: %2; area of the curved part, π·D·H: %3.</translation>
    </message>
    <message>
        <source>Planificação para recortar: %1</source>
        <translation>Net to cut out: %1</translation>
    </message>
    <message>
        <source>Recorte nas linhas contínuas, dobre nas tracejadas e cole as abas em cinza.</source>
        <translation>Cut along the solid lines, fold along the dashed ones and glue the shaded tabs.</translation>
    </message>
    <message>
        <source>Em %1 páginas, %2 linhas por %3 colunas: apare cada página nas linhas cinza da esquerda e de cima e cole-a sobre as vizinhas, fazendo coincidir as cruzes da faixa de %4 mm que elas repetem.</source>
        <translation>On %1 pages, %2 rows by %3 columns: trim each page along the gray lines on the left and at the top and glue it onto its neighbors, matching the crosses on the %4 mm strip they share.</translation>
    </message>
    <message>
        <source>Página %1 de %2 (linha %3, coluna %4). Vizinhas: à esquerda %5, acima %6, à direita %7, abaixo %8.</source>
        <translation>Page %1 of %2 (row %3, column %4). Neighbors: left %5, above %6, right %7, below %8.</translation>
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
        <extracomment>The code of this translation&apos;s language, which names its files: es, en, en_GB</extracomment>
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
        <translation>Copyright held by:</translation>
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
    <name>forms::Printing</name>
    <message>
        <source>Não foi possível gravar o arquivo %1.
%2</source>
        <extracomment>%1 is the file&apos;s whole path, %2 the system&apos;s reason</extracomment>
        <translation>The file %1 could not be written.
%2</translation>
    </message>
    <message>
        <source>As páginas não puderam ser desenhadas.</source>
        <translation>The pages could not be drawn.</translation>
    </message>
</context>
<context>
    <name>forms::Sheet</name>
    <message>
        <source>lado %1</source>
        <translation>side %1</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>base %1, altura %2</source>
        <translation>base %1, height %2</translation>
    </message>
    <message>
        <source>diâmetro %1</source>
        <translation>diameter %1</translation>
    </message>
    <message>
        <source>raio %1, ângulo %2°</source>
        <translation>radius %1, angle %2°</translation>
    </message>
    <message>
        <source>raios %1 e %2, ângulo %3°</source>
        <translation>radii %1 and %2, angle %3°</translation>
    </message>
    <message>
        <source>diâmetro %1, altura %2</source>
        <translation>diameter %1, height %2</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Given</translation>
    </message>
    <message>
        <source>Fórmulas</source>
        <translation>Formulas</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Faces da planificação</source>
        <translation>Faces of the net</translation>
    </message>
    <message>
        <source>Gabarito</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>%1 %2, encontrada a partir do volume.</source>
        <translation>%1 %2, found from the volume.</translation>
    </message>
    <message>
        <source>%1 %2, encontrada a partir da área superficial total.</source>
        <translation>%1 %2, found from the total surface area.</translation>
    </message>
    <message>
        <source>Desenho: %1.</source>
        <translation>Drawing: %1.</translation>
    </message>
    <message>
        <source>Planificação: %1.</source>
        <translation>Net: %1.</translation>
    </message>
    <message>
        <source>Soma das áreas: %1</source>
        <translation>Sum of the areas: %1</translation>
    </message>
    <message>
        <source>Soma das áreas</source>
        <translation>Sum of the areas</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Medidas</source>
        <translation>Measures</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>3D: %1.</source>
        <translation>3D: %1.</translation>
    </message>
</context>
<context>
    <name>forms::SheetActions</name>
    <message>
        <source>Imprimir…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Salvar em PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Copiar resolução</source>
        <translation>Copy worked answer</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>%1 Calcule primeiro: a página ainda não tem resultados.</source>
        <translation>%1 Calculate first: the page has no results yet.</translation>
    </message>
    <message>
        <source>Qual folha?
A folha de exercício traz os dados e as fórmulas com espaços para os resultados, e a resolução numa segunda página, como gabarito.</source>
        <translation>Which sheet?
The exercise sheet gives the data and the formulas with blanks for the results, and the worked answer on a second page as the key.</translation>
    </message>
    <message>
        <source>&amp;Resolução</source>
        <translation>&amp;Worked answer</translation>
    </message>
    <message>
        <source>Folha de &amp;exercício</source>
        <translation>&amp;Exercise sheet</translation>
    </message>
    <message>
        <source>Salvar a folha em PDF em vez de imprimir?</source>
        <translation>Save the sheet as PDF instead of printing it?</translation>
    </message>
    <message>
        <source>&amp;Salvar em PDF…</source>
        <translation>&amp;Save as PDF…</translation>
    </message>
    <message>
        <source>Salvar em PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Folha salva em %1.</source>
        <translation>Sheet saved to %1.</translation>
    </message>
    <message>
        <source>Resolução copiada.</source>
        <translation>Worked answer copied.</translation>
    </message>
    <message>
        <source>Planificação para recortar…</source>
        <translation>Net to cut out…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Imprimir a planificação ou salvá-la em PDF?</source>
        <translation>Print the net or save it as PDF?</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Salvar em &amp;PDF…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <source>Em quantos fusos cortar a superfície curva? Com mais fusos, o papel se aproxima mais dela.</source>
        <translation>How many gores should the curved surface be cut into? With more gores, the paper comes closer to it.</translation>
    </message>
    <message>
        <source>&amp;8 fusos</source>
        <translation>&amp;8 gores</translation>
    </message>
    <message>
        <source>&amp;12 fusos</source>
        <translation>&amp;12 gores</translation>
    </message>
    <message>
        <source>Em tamanho real, a planificação não cabe numa folha.</source>
        <translation>At true size, the net does not fit on one sheet.</translation>
    </message>
    <message>
        <source>Em &amp;escala reduzida, %1, numa folha</source>
        <translation>At a &amp;reduced scale, %1, on one sheet</translation>
    </message>
    <message>
        <source>Em &amp;tamanho real, em várias folhas para colar</source>
        <translation>At &amp;true size, on several sheets to tape together</translation>
    </message>
    <message>
        <source>Há faces com menos de 1 cm, difíceis de recortar com tesoura.</source>
        <translation>Some faces are under 1 cm, hard to cut out with scissors.</translation>
    </message>
    <message>
        <source>&amp;Ampliar para a escala %1</source>
        <translation>&amp;Enlarge to scale %1</translation>
    </message>
    <message>
        <source>&amp;Manter o tamanho</source>
        <translation>&amp;Keep the size</translation>
    </message>
    <message>
        <source>%1-planificacao</source>
        <translation>%1-net</translation>
    </message>
    <message>
        <source>Planificação salva em %1.</source>
        <translation>Net saved to %1.</translation>
    </message>
    <message>
        <source>Planificação enviada para a impressora.</source>
        <translation>Net sent to the printer.</translation>
    </message>
</context>
<context>
    <name>forms::SolidView</name>
    <message>
        <source>quadrado de lado %1</source>
        <translation>square of side %1</translation>
    </message>
    <message>
        <source>retângulo de %1 por %2</source>
        <translation>rectangle of %1 by %2</translation>
    </message>
    <message>
        <source>triângulo de base %1 e altura %2</source>
        <translation>triangle of base %1 and height %2</translation>
    </message>
    <message>
        <source>círculo de diâmetro %1</source>
        <translation>circle of diameter %1</translation>
    </message>
    <message>
        <source>setor circular de raio %1 e ângulo de %2°</source>
        <translation>sector of radius %1 and angle %2°</translation>
    </message>
    <message>
        <source>setor de coroa circular de raios %1 e %2 e ângulo de %3°</source>
        <translation>sector of a ring of radii %1 and %2 and angle %3°</translation>
    </message>
    <message>
        <source>parte curva de uma esfera de diâmetro %1, com altura %2</source>
        <translation>curved part of a sphere of diameter %1, of height %2</translation>
    </message>
    <message>
        <source>quadrado</source>
        <translation>square</translation>
    </message>
    <message>
        <source>retângulo</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>triângulo</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>círculo</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>setor circular</source>
        <translation>sector</translation>
    </message>
    <message>
        <source>setor de coroa circular</source>
        <translation>sector of a ring</translation>
    </message>
    <message>
        <source>parte curva de uma esfera</source>
        <translation>curved part of a sphere</translation>
    </message>
    <message>
        <source>de frente</source>
        <translation>from the front</translation>
    </message>
    <message>
        <source>da esquerda</source>
        <translation>from the left</translation>
    </message>
    <message>
        <source>de trás</source>
        <translation>from behind</translation>
    </message>
    <message>
        <source>da direita</source>
        <translation>from the right</translation>
    </message>
    <message>
        <source>%1 e de cima</source>
        <translation>%1 and from above</translation>
    </message>
    <message>
        <source>%1 e de baixo</source>
        <translation>%1 and from below</translation>
    </message>
    <message>
        <source>%1 em 3D</source>
        <translation>%1 in 3D</translation>
    </message>
    <message>
        <source>%1 nas proporções do desenho, visto %2.</source>
        <translation>%1 in the drawing&apos;s proportions, seen %2.</translation>
    </message>
    <message>
        <source>%1 de %2, visto %3.</source>
        <translation>%1 with %2, seen %3.</translation>
    </message>
    <message>
        <source>Fora de escala.</source>
        <translation>Not to scale.</translation>
    </message>
    <message>
        <source>Planificação: %1</source>
        <translation>Net: %1</translation>
    </message>
    <message>
        <source>%1 (%2 iguais): %3</source>
        <translation>%1 (%2 alike): %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, área %1 cada</source>
        <translation>, area %1 each</translation>
    </message>
    <message>
        <source>, área %1</source>
        <translation>, area %1</translation>
    </message>
    <message>
        <source>Soma das áreas: %1.</source>
        <translation>Sum of the areas: %1.</translation>
    </message>
    <message>
        <source>Fora de escala</source>
        <translation>Not to scale</translation>
    </message>
    <message>
        <source>Visto %1.</source>
        <translation>Seen %1.</translation>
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
        <translation>License Agreement</translation>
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
        <translation>Installation Requirements</translation>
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
        <translation>License Agreement</translation>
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
    <message>
        <source>Softwares</source>
        <extracomment>The heading over the names of the maker&apos;s other programs.</extracomment>
        <translation>Software</translation>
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
        <translation>To clear, click the &quot;Clear&quot; button;</translation>
    </message>
    <message>
        <source>Para Sair - Clique no ícone &quot;Sair&quot; situado no canto superior esquerdo da tela ou clique no &quot;X&quot; situado no canto superior direito da tela;</source>
        <translation>To exit, click the &quot;Exit&quot; icon in the upper left corner of the screen or click the &quot;X&quot; in the upper right corner of the screen;</translation>
    </message>
    <message>
        <source>Para Acionar a Calculadora - Clique no ícone da &quot;Calculadora&quot; situado no canto superior esquerdo da tela.</source>
        <translation>To open the calculator, click the &quot;Calculator&quot; icon in the upper left corner of the screen.</translation>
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
    <message>
        <source>PARA VER O SÓLIDO:</source>
        <translation>TO SEE THE SOLID:</translation>
    </message>
    <message>
        <source>a) Escolha, abaixo da figura, &quot;Desenho&quot;, &quot;3D&quot; ou &quot;Planificação&quot;;</source>
        <translation>a) Under the picture, choose &quot;Drawing&quot;, &quot;3D&quot; or &quot;Net&quot;;</translation>
    </message>
    <message>
        <source>b) No &quot;3D&quot;, gire o sólido com as setas do teclado ou arrastando-o com o mouse; a tecla &quot;Home&quot; o põe de volta na posição inicial;</source>
        <translation>b) In &quot;3D&quot;, turn the solid with the arrow keys or by dragging it with the mouse; the &quot;Home&quot; key puts it back where it started;</translation>
    </message>
    <message>
        <source>c) Na &quot;Planificação&quot;, veja as faces do sólido abertas sobre o plano, com a área de cada uma depois de calcular.</source>
        <translation>c) In &quot;Net&quot;, see the faces of the solid laid out flat, with the area of each once you have calculated.</translation>
    </message>
    <message>
        <source>PARA ENCONTRAR UMA DIMENSÃO:</source>
        <translation>TO FIND A DIMENSION:</translation>
    </message>
    <message>
        <source>a) Marque &quot;Encontrar uma dimensão&quot;;</source>
        <translation>a) Tick &quot;Find a dimension&quot;;</translation>
    </message>
    <message>
        <source>b) Deixe vazia somente a dimensão que deseja encontrar e preencha as outras;</source>
        <translation>b) Leave empty only the dimension you want to find, and fill in the others;</translation>
    </message>
    <message>
        <source>c) Informe só um dos dois resultados: o Volume ou a Área Superficial Total;</source>
        <translation>c) Enter only one of the two results: the Volume or the Total Surface Area;</translation>
    </message>
    <message>
        <source>d) Clique no botão &quot;Calcular&quot;. Os valores encontrados aparecem marcados com &quot;(resposta)&quot;.</source>
        <translation>d) Click the &quot;Calculate&quot; button. The values found are marked &quot;(answer)&quot;.</translation>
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
        <source>&amp;Desenho</source>
        <translation>&amp;Drawing</translation>
    </message>
    <message>
        <source>&amp;3D</source>
        <translation>&amp;3D</translation>
    </message>
    <message>
        <source>&amp;Planificação</source>
        <translation>&amp;Net</translation>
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
    <message>
        <source>(resposta)</source>
        <translation>(answer)</translation>
    </message>
    <message>
        <source>Valor encontrado pelo programa.</source>
        <translation>Value found by the program.</translation>
    </message>
    <message>
        <source>&amp;Unidade:</source>
        <translation>&amp;Unit:</translation>
    </message>
    <message>
        <source>Unidade de comprimento</source>
        <translation>Unit of length</translation>
    </message>
    <message>
        <source>Valo&amp;r de π:</source>
        <translation>&amp;Value of π:</translation>
    </message>
    <message>
        <source>Valor de π</source>
        <translation>Value of π</translation>
    </message>
    <message>
        <source>sem unidade</source>
        <translation>no unit</translation>
    </message>
    <message>
        <source>exato</source>
        <translation>exact</translation>
    </message>
</context>
</TS>
