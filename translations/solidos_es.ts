<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>calc</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; no es un número válido</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>El número es demasiado grande</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Área Superficial Total:</source>
        <translation>Área Total:</translation>
    </message>
    <message>
        <source>Dimensão %1:</source>
        <translation>Dimensión %1:</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Campo de Preenchimento Obrigatório</source>
        <translation>¡Atención! <byte value="xd"/>Este campo es obligatorio</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>H &lt;= D/2</source>
        <translation>¡Atención! <byte value="xd"/>H &lt;= D/2</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Dimensão D &gt;= Dimensão d</source>
        <translation>¡Atención! <byte value="xd"/>Dimensión D &gt;= dimensión d</translation>
    </message>
    <message>
        <source>Calota Esférica</source>
        <translation>Casquete Esférico</translation>
    </message>
    <message>
        <source>D: diâmetro da esfera; H: altura da calota</source>
        <translation>D: diámetro de la esfera; H: altura del casquete</translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>D: diâmetro da base; H: altura</source>
        <translation>D: diámetro de la base; H: altura</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Tronco de Cone</source>
        <translation>Tronco de Cono</translation>
    </message>
    <message>
        <source>D: diâmetro da base maior; d: diâmetro da base menor; H: altura</source>
        <translation>D: diámetro de la base mayor; d: diámetro de la base menor; H: altura</translation>
    </message>
    <message>
        <source>Cubo</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>A: aresta</source>
        <translation>A: arista</translation>
    </message>
    <message>
        <source>Cunha</source>
        <translation>Cuña</translation>
    </message>
    <message>
        <source>A: comprimento da base; B: largura da base; C: altura</source>
        <translation>A: largo de la base; B: ancho de la base; C: altura</translation>
    </message>
    <message>
        <source>Esfera Cheia</source>
        <translation>Esfera Maciza</translation>
    </message>
    <message>
        <source>D: diâmetro</source>
        <translation>D: diámetro</translation>
    </message>
    <message>
        <source>Paralelepípedo</source>
        <translation>Paralelepípedo</translation>
    </message>
    <message>
        <source>A: comprimento; B: largura; C: altura</source>
        <translation>A: largo; B: ancho; C: altura</translation>
    </message>
    <message>
        <source>Pirâmide c/ Base Retangular</source>
        <translation>Pirámide de Base Rectangular</translation>
    </message>
    <message>
        <source>Pirâmide Triangular c/ Base Retangular</source>
        <translation>Prisma Triangular</translation>
    </message>
    <message>
        <source>Toróide</source>
        <translation>Toroide</translation>
    </message>
    <message>
        <source>D: diâmetro médio do anel; d: diâmetro da seção do anel</source>
        <translation>D: diámetro medio del anillo; d: diámetro de la sección del anillo</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Base maior</source>
        <translation>Base mayor</translation>
    </message>
    <message>
        <source>Base menor</source>
        <translation>Base menor</translation>
    </message>
    <message>
        <source>Face lateral</source>
        <translation>Cara lateral</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Face triangular</source>
        <translation>Cara triangular</translation>
    </message>
    <message>
        <source>Face retangular</source>
        <translation>Cara rectangular</translation>
    </message>
    <message>
        <source>Superfície lateral</source>
        <translation>Superficie lateral</translation>
    </message>
    <message>
        <source>Superfície curva</source>
        <translation>Superficie curva</translation>
    </message>
    <message>
        <source>Círculo máximo</source>
        <translation>Círculo máximo</translation>
    </message>
    <message>
        <source>Tubo desenrolado</source>
        <translation>Tubo desenrollado</translation>
    </message>
    <message>
        <source>A esfera não tem planificação: sua área é a de quatro círculos do seu diâmetro.</source>
        <translation>La esfera no tiene desarrollo plano: su área es la de cuatro círculos de su diámetro.</translation>
    </message>
    <message>
        <source>A calota não tem planificação: sua área é a da parte curva, a de um círculo de raio √(D·H), mais a da base.</source>
        <translation>El casquete no tiene desarrollo plano: su área es la de la parte curva, la de un círculo de radio √(D·H), más la de la base.</translation>
    </message>
    <message>
        <source>O toro não tem planificação: seu tubo, de comprimento π·D e diâmetro d, desenrolado é um retângulo π·D × π·d.</source>
        <translation>El toro no tiene desarrollo plano: su tubo, de longitud π·D y diámetro d, desenrollado es un rectángulo π·D × π·d.</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Informe o Volume ou a Área Superficial Total</source>
        <translation>¡Atención! <byte value="xd"/>Ingrese el Volumen o el Área Superficial Total</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Informe só um dos dois: Volume ou Área Superficial Total</source>
        <translation>¡Atención! <byte value="xd"/>Ingrese solo uno de los dos: Volumen o Área Superficial Total</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Deixe vazia a dimensão a encontrar</source>
        <translation>¡Atención! <byte value="xd"/>Deje vacía la dimensión a hallar</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Só uma dimensão pode ficar vazia</source>
        <translation>¡Atención! <byte value="xd"/>Solo una dimensión puede quedar vacía</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Volume &gt;= %1</source>
        <translation>¡Atención! <byte value="xd"/>Con estas dimensiones, Volumen &gt;= %1</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Volume &lt;= %1</source>
        <translation>¡Atención! <byte value="xd"/>Con estas dimensiones, Volumen &lt;= %1</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Área Superficial Total &gt;= %1</source>
        <translation>¡Atención! <byte value="xd"/>Con estas dimensiones, Área Superficial Total &gt;= %1</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Área Superficial Total &lt;= %1</source>
        <translation>¡Atención! <byte value="xd"/>Con estas dimensiones, Área Superficial Total &lt;= %1</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Nenhum valor da Dimensão %1 dá esse resultado</source>
        <translation>¡Atención! <byte value="xd"/>Ningún valor de la Dimensión %1 da este resultado</translation>
    </message>
    <message>
        <source>O toro não se recorta em papel: sua superfície curva-se para fora no lado de fora e para dentro no lado do furo, e o papel só se dobra numa direção de cada vez, sem esticar nem encolher.</source>
        <translation>El toro no se puede recortar en papel: su superficie se curva hacia fuera en el lado exterior y hacia dentro en el lado del agujero, y el papel solo se dobla en una dirección cada vez, sin estirarse ni encogerse.</translation>
    </message>
    <message>
        <source>Estas dimensões não formam um sólido que se possa recortar.</source>
        <translation>Estas dimensiones no forman un sólido que se pueda recortar.</translation>
    </message>
    <message>
        <source>Fuso</source>
        <translation>Huso</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Dimensão %1 &gt;= 0</source>
        <translation>¡Atención! <byte value="xd"/>Dimensión %1 &gt;= 0</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Informe o Volume, a Capacidade ou a Área Superficial Total</source>
        <translation>¡Atención! <byte value="xd"/>Ingrese el Volumen, la Capacidad o el Área Superficial Total</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Informe só um: Volume, Capacidade ou Área Superficial Total</source>
        <translation>¡Atención! <byte value="xd"/>Ingrese solo uno: Volumen, Capacidad o Área Superficial Total</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Capacidade &gt;= %1</source>
        <translation>¡Atención! <byte value="xd"/>Con estas dimensiones, Capacidad &gt;= %1</translation>
    </message>
    <message>
        <source>Atenção !!!! <byte value="xd"/>Com essas dimensões, Capacidade &lt;= %1</source>
        <translation>¡Atención! <byte value="xd"/>Con estas dimensiones, Capacidad &lt;= %1</translation>
    </message>
    <message>
        <source>litros</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>mililitros</source>
        <translation>mililitros</translation>
    </message>
    <message>
        <source>galões</source>
        <translation>galones</translation>
    </message>
    <message>
        <source>onças fluidas</source>
        <translation>onzas líquidas</translation>
    </message>
    <message>
        <source>milímetros</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>milímetros quadrados</source>
        <translation>milímetros cuadrados</translation>
    </message>
    <message>
        <source>milímetros cúbicos</source>
        <translation>milímetros cúbicos</translation>
    </message>
    <message>
        <source>centímetros</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>centímetros quadrados</source>
        <translation>centímetros cuadrados</translation>
    </message>
    <message>
        <source>centímetros cúbicos</source>
        <translation>centímetros cúbicos</translation>
    </message>
    <message>
        <source>decímetros</source>
        <translation>decímetros</translation>
    </message>
    <message>
        <source>decímetros quadrados</source>
        <translation>decímetros cuadrados</translation>
    </message>
    <message>
        <source>decímetros cúbicos</source>
        <translation>decímetros cúbicos</translation>
    </message>
    <message>
        <source>metros</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>metros quadrados</source>
        <translation>metros cuadrados</translation>
    </message>
    <message>
        <source>metros cúbicos</source>
        <translation>metros cúbicos</translation>
    </message>
    <message>
        <source>polegadas</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>polegadas quadradas</source>
        <translation>pulgadas cuadradas</translation>
    </message>
    <message>
        <source>polegadas cúbicas</source>
        <translation>pulgadas cúbicas</translation>
    </message>
    <message>
        <source>pés</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>pés quadrados</source>
        <translation>pies cuadrados</translation>
    </message>
    <message>
        <source>pés cúbicos</source>
        <translation>pies cúbicos</translation>
    </message>
    <message>
        <source>Capacidade:</source>
        <translation>Capacidad:</translation>
    </message>
</context>
<context>
    <name>forms::CutoutSheet</name>
    <message>
        <source>Sem escala: a planificação ocupa a página.</source>
        <translation>Sin escala: el desarrollo ocupa la página.</translation>
    </message>
    <message>
        <source>Escala 1:1 (tamanho real). Imprima a 100 %, sem ajustar à página.</source>
        <translation>Escala 1:1 (tamaño real). Imprima al 100 %, sin ajustar a la página.</translation>
    </message>
    <message>
        <source>Escala %1. Imprima a 100 %, sem ajustar à página.</source>
        <translation>Escala %1. Imprima al 100 %, sin ajustar a la página.</translation>
    </message>
    <message>
        <source>Em tamanho real, seriam páginas demais: a planificação foi reduzida.</source>
        <translation>A tamaño real serían demasiadas páginas: el desarrollo se ha reducido.</translation>
    </message>
    <message>
        <source>Há faces com menos de 1 cm, difíceis de recortar com tesoura: amplie para a escala %1.</source>
        <translation>Hay caras de menos de 1 cm, difíciles de recortar con tijeras: amplíe a la escala %1.</translation>
    </message>
    <message>
        <source>Há faces com menos de 1 cm, difíceis de recortar com tesoura.</source>
        <translation>Hay caras de menos de 1 cm, difíciles de recortar con tijeras.</translation>
    </message>
    <message>
        <source>Ângulo do setor da superfície lateral: %1°.</source>
        <translation>Ángulo del sector de la superficie lateral: %1°.</translation>
    </message>
    <message>
        <source>A superfície da esfera é curva: o papel dos %1 fusos só se aproxima dela. Área dos fusos: %2; área da esfera, 4π(D/2)²: %3.</source>
        <translation>La superficie de la esfera es curva: el papel de los %1 husos solo se aproxima a ella. Área de los husos: %2; área de la esfera, 4π(D/2)²: %3.</translation>
    </message>
    <message>
        <source>A superfície da calota é curva: o papel dos %1 fusos só se aproxima dela. Área dos fusos: %2; área da parte curva, π·D·H: %3.</source>
        <translation>La superficie del casquete es curva: el papel de los %1 husos solo se aproxima a ella. Área de los husos: %2; área de la parte curva, π·D·H: %3.</translation>
    </message>
    <message>
        <source>Planificação para recortar: %1</source>
        <translation>Desarrollo para recortar: %1</translation>
    </message>
    <message>
        <source>Recorte nas linhas contínuas, dobre nas tracejadas e cole as abas em cinza.</source>
        <translation>Recorte por las líneas continuas, doble por las discontinuas y pegue las pestañas grises.</translation>
    </message>
    <message>
        <source>Em %1 páginas, %2 linhas por %3 colunas: apare cada página nas linhas cinza da esquerda e de cima e cole-a sobre as vizinhas, fazendo coincidir as cruzes da faixa de %4 mm que elas repetem.</source>
        <translation>En %1 páginas, %2 filas por %3 columnas: recorte cada página por las líneas grises de la izquierda y de arriba y péguela sobre sus vecinas, haciendo coincidir las cruces de la franja de %4 mm que ambas repiten.</translation>
    </message>
    <message>
        <source>Página %1 de %2 (linha %3, coluna %4). Vizinhas: à esquerda %5, acima %6, à direita %7, abaixo %8.</source>
        <translation>Página %1 de %2 (fila %3, columna %4). Vecinas: a la izquierda %5, arriba %6, a la derecha %7, abajo %8.</translation>
    </message>
</context>
<context>
    <name>forms::Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
</context>
<context>
    <name>forms::Language</name>
    <message>
        <source>pt_BR</source>
        <extracomment>The code of this translation&apos;s language, which names its files: es, en, en_GB</extracomment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>forms::Maker</name>
    <message>
        <source>Quorvane Áreas - Geometria Plana</source>
        <translation>Quorvane Áreas - Geometría Plana</translation>
    </message>
    <message>
        <source>Quorvane Medidas - Conversor de Unidades</source>
        <translation>Quorvane Medidas - Convertidor de Unidades</translation>
    </message>
    <message>
        <source>Direitos Autorais Reservados a:</source>
        <translation>Derechos de Autor Reservados a:</translation>
    </message>
</context>
<context>
    <name>forms::Messages</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La impresora seleccionada no es válida</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Error al imprimir</translation>
    </message>
    <message>
        <source>O serviço de impressão não respondeu. Verifique a impressora e tente de novo.</source>
        <translation>El servicio de impresión no respondió. Verifique la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>No hay ninguna impresora predeterminada seleccionada</translation>
    </message>
</context>
<context>
    <name>forms::Printing</name>
    <message>
        <source>Não foi possível gravar o arquivo %1.
%2</source>
        <extracomment>%1 is the file&apos;s whole path, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo guardar el archivo %1.
%2</translation>
    </message>
    <message>
        <source>As páginas não puderam ser desenhadas.</source>
        <translation>No se pudieron dibujar las páginas.</translation>
    </message>
</context>
<context>
    <name>forms::Sheet</name>
    <message>
        <source>lado %1</source>
        <translation>lado %1</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>base %1, altura %2</source>
        <translation>base %1, altura %2</translation>
    </message>
    <message>
        <source>diâmetro %1</source>
        <translation>diámetro %1</translation>
    </message>
    <message>
        <source>raio %1, ângulo %2°</source>
        <translation>radio %1, ángulo %2°</translation>
    </message>
    <message>
        <source>raios %1 e %2, ângulo %3°</source>
        <translation>radios %1 y %2, ángulo %3°</translation>
    </message>
    <message>
        <source>diâmetro %1, altura %2</source>
        <translation>diámetro %1, altura %2</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Fórmulas</source>
        <translation>Fórmulas</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Faces da planificação</source>
        <translation>Caras del desarrollo plano</translation>
    </message>
    <message>
        <source>Gabarito</source>
        <translation>Solucionario</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>%1 %2, encontrada a partir do volume.</source>
        <translation>%1 %2, hallada a partir del volumen.</translation>
    </message>
    <message>
        <source>%1 %2, encontrada a partir da área superficial total.</source>
        <translation>%1 %2, hallada a partir del área total.</translation>
    </message>
    <message>
        <source>Desenho: %1.</source>
        <translation>Dibujo: %1.</translation>
    </message>
    <message>
        <source>Planificação: %1.</source>
        <translation>Desarrollo plano: %1.</translation>
    </message>
    <message>
        <source>Soma das áreas: %1</source>
        <translation>Suma de las áreas: %1</translation>
    </message>
    <message>
        <source>Soma das áreas</source>
        <translation>Suma de las áreas</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Medidas</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Área</translation>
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
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Salvar em PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Copiar resolução</source>
        <translation>Copiar la resolución</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>%1 Calcule primeiro: a página ainda não tem resultados.</source>
        <translation>%1 Calcule primero: la página aún no tiene resultados.</translation>
    </message>
    <message>
        <source>Qual folha?
A folha de exercício traz os dados e as fórmulas com espaços para os resultados, e a resolução numa segunda página, como gabarito.</source>
        <translation>¿Qué hoja?
La hoja de ejercicio trae los datos y las fórmulas con espacios para los resultados, y la resolución en una segunda página, como solucionario.</translation>
    </message>
    <message>
        <source>&amp;Resolução</source>
        <translation>&amp;Resolución</translation>
    </message>
    <message>
        <source>Folha de &amp;exercício</source>
        <translation>Hoja de &amp;ejercicio</translation>
    </message>
    <message>
        <source>Salvar a folha em PDF em vez de imprimir?</source>
        <translation>¿Guardar la hoja como PDF en lugar de imprimirla?</translation>
    </message>
    <message>
        <source>&amp;Salvar em PDF…</source>
        <translation>&amp;Guardar como PDF…</translation>
    </message>
    <message>
        <source>Salvar em PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Folha salva em %1.</source>
        <translation>Hoja guardada en %1.</translation>
    </message>
    <message>
        <source>Resolução copiada.</source>
        <translation>Resolución copiada.</translation>
    </message>
    <message>
        <source>Planificação para recortar…</source>
        <translation>Desarrollo para recortar…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Imprimir a planificação ou salvá-la em PDF?</source>
        <translation>¿Imprimir el desarrollo o guardarlo como PDF?</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Salvar em &amp;PDF…</source>
        <translation>Guardar como &amp;PDF…</translation>
    </message>
    <message>
        <source>Em quantos fusos cortar a superfície curva? Com mais fusos, o papel se aproxima mais dela.</source>
        <translation>¿En cuántos husos cortar la superficie curva? Con más husos, el papel se le acerca más.</translation>
    </message>
    <message>
        <source>&amp;8 fusos</source>
        <translation>&amp;8 husos</translation>
    </message>
    <message>
        <source>&amp;12 fusos</source>
        <translation>&amp;12 husos</translation>
    </message>
    <message>
        <source>Em tamanho real, a planificação não cabe numa folha.</source>
        <translation>A tamaño real, el desarrollo no cabe en una hoja.</translation>
    </message>
    <message>
        <source>Em &amp;escala reduzida, %1, numa folha</source>
        <translation>A &amp;escala reducida, %1, en una hoja</translation>
    </message>
    <message>
        <source>Em &amp;tamanho real, em várias folhas para colar</source>
        <translation>A &amp;tamaño real, en varias hojas para pegar</translation>
    </message>
    <message>
        <source>Há faces com menos de 1 cm, difíceis de recortar com tesoura.</source>
        <translation>Hay caras de menos de 1 cm, difíciles de recortar con tijeras.</translation>
    </message>
    <message>
        <source>&amp;Ampliar para a escala %1</source>
        <translation>&amp;Ampliar a la escala %1</translation>
    </message>
    <message>
        <source>&amp;Manter o tamanho</source>
        <translation>&amp;Mantener el tamaño</translation>
    </message>
    <message>
        <source>%1-planificacao</source>
        <translation>%1-desarrollo</translation>
    </message>
    <message>
        <source>Planificação salva em %1.</source>
        <translation>Desarrollo guardado en %1.</translation>
    </message>
    <message>
        <source>Planificação enviada para a impressora.</source>
        <translation>Desarrollo enviado a la impresora.</translation>
    </message>
</context>
<context>
    <name>forms::SolidView</name>
    <message>
        <source>quadrado de lado %1</source>
        <translation>cuadrado de lado %1</translation>
    </message>
    <message>
        <source>retângulo de %1 por %2</source>
        <translation>rectángulo de %1 por %2</translation>
    </message>
    <message>
        <source>triângulo de base %1 e altura %2</source>
        <translation>triángulo de base %1 y altura %2</translation>
    </message>
    <message>
        <source>círculo de diâmetro %1</source>
        <translation>círculo de diámetro %1</translation>
    </message>
    <message>
        <source>setor circular de raio %1 e ângulo de %2°</source>
        <translation>sector circular de radio %1 y ángulo de %2°</translation>
    </message>
    <message>
        <source>setor de coroa circular de raios %1 e %2 e ângulo de %3°</source>
        <translation>sector de corona circular de radios %1 y %2 y ángulo de %3°</translation>
    </message>
    <message>
        <source>parte curva de uma esfera de diâmetro %1, com altura %2</source>
        <translation>parte curva de una esfera de diámetro %1, con altura %2</translation>
    </message>
    <message>
        <source>quadrado</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>retângulo</source>
        <translation>rectángulo</translation>
    </message>
    <message>
        <source>triângulo</source>
        <translation>triángulo</translation>
    </message>
    <message>
        <source>círculo</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>setor circular</source>
        <translation>sector circular</translation>
    </message>
    <message>
        <source>setor de coroa circular</source>
        <translation>sector de corona circular</translation>
    </message>
    <message>
        <source>parte curva de uma esfera</source>
        <translation>parte curva de una esfera</translation>
    </message>
    <message>
        <source>de frente</source>
        <translation>de frente</translation>
    </message>
    <message>
        <source>da esquerda</source>
        <translation>desde la izquierda</translation>
    </message>
    <message>
        <source>de trás</source>
        <translation>desde atrás</translation>
    </message>
    <message>
        <source>da direita</source>
        <translation>desde la derecha</translation>
    </message>
    <message>
        <source>%1 e de cima</source>
        <translation>%1 y desde arriba</translation>
    </message>
    <message>
        <source>%1 e de baixo</source>
        <translation>%1 y desde abajo</translation>
    </message>
    <message>
        <source>%1 em 3D</source>
        <translation>%1 en 3D</translation>
    </message>
    <message>
        <source>%1 nas proporções do desenho, visto %2.</source>
        <translation>%1 en las proporciones del dibujo, visto %2.</translation>
    </message>
    <message>
        <source>%1 de %2, visto %3.</source>
        <translation>%1 de %2, visto %3.</translation>
    </message>
    <message>
        <source>Fora de escala.</source>
        <translation>Fuera de escala.</translation>
    </message>
    <message>
        <source>Planificação: %1</source>
        <translation>Desarrollo plano: %1</translation>
    </message>
    <message>
        <source>%1 (%2 iguais): %3</source>
        <translation>%1 (%2 iguales): %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, área %1 cada</source>
        <translation>, área %1 cada una</translation>
    </message>
    <message>
        <source>, área %1</source>
        <translation>, área %1</translation>
    </message>
    <message>
        <source>Soma das áreas: %1.</source>
        <translation>Suma de las áreas: %1.</translation>
    </message>
    <message>
        <source>Fora de escala</source>
        <translation>Fuera de escala</translation>
    </message>
    <message>
        <source>Visto %1.</source>
        <translation>Visto %1.</translation>
    </message>
</context>
<context>
    <name>forms::TFormEntrada</name>
    <message>
        <source>Este programa foi desenvolvido na resolução de vídeo 1024 X 768.
Clicando em &quot;SIM&quot; suas configurações do vídeo serão alteradas.
Ao encerrar o programa, suas configurações anteriores serão reestabelecidas.</source>
        <translation>Este programa fue desarrollado para la resolución de video 1024 X 768.
Al hacer clic en &quot;SÍ&quot;, se cambiará la configuración de video.
Al cerrar el programa, se restablecerá la configuración anterior.</translation>
    </message>
    <message>
        <source>Quorvane Sólidos. Volume e Área Superficial de Sólidos Geométricos</source>
        <translation>Quorvane Sólidos. Volumen y Área Total de Sólidos Geométricos</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Aguarde! Carregando o programa.</source>
        <translation>¡Espere! Cargando el programa.</translation>
    </message>
</context>
<context>
    <name>forms::TFormLicenca</name>
    <message>
        <source>Licença de Uso</source>
        <translation>Licencia de Uso</translation>
    </message>
    <message>
        <source>Clique aqui para imprimir</source>
        <translation>Haga clic aquí para imprimir</translation>
    </message>
</context>
<context>
    <name>forms::TFormRequisitos</name>
    <message>
        <source>REQUISITOS NECESSÁRIOS:</source>
        <translation>REQUISITOS NECESARIOS:</translation>
    </message>
    <message>
        <source>1) Pentium III ou superior;</source>
        <translation>1) Pentium III o superior;</translation>
    </message>
    <message>
        <source>2) Driver CD_ ROM;</source>
        <translation>2) Unidad de CD-ROM;</translation>
    </message>
    <message>
        <source>3) Windows 98 ou Xp;</source>
        <translation>3) Windows 98 o XP;</translation>
    </message>
    <message>
        <source>4) 256 MB de Memória RAM;</source>
        <translation>4) 256 MB de memoria RAM;</translation>
    </message>
    <message>
        <source>5) 50 MB de memória livre no HD;</source>
        <translation>5) 50 MB libres en el disco duro;</translation>
    </message>
    <message>
        <source>6) Resolução de Vídeo = 1024 x 768;</source>
        <translation>6) Resolución de video = 1024 x 768;</translation>
    </message>
    <message>
        <source>7) Outlook Express.</source>
        <translation>7) Outlook Express.</translation>
    </message>
    <message>
        <source>Requisitos para instalação</source>
        <translation>Requisitos de instalación</translation>
    </message>
</context>
<context>
    <name>forms::TFormSelecao</name>
    <message>
        <source>Requisitos para Instalação</source>
        <translation>Requisitos de Instalación</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Licença de Uso</source>
        <translation>Licencia de Uso</translation>
    </message>
    <message>
        <source>TEL.: %1</source>
        <translation>TEL.: %1</translation>
    </message>
    <message>
        <source>Visite nosso site:</source>
        <translation>Visite nuestro sitio:</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Avanzar</translation>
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
        <translation>PARA CALCULAR:</translation>
    </message>
    <message>
        <source>a) Selecione a aba da figura desejada;</source>
        <translation>a) Seleccione la pestaña de la figura deseada;</translation>
    </message>
    <message>
        <source>b) Preencha os campos correspondentes;</source>
        <translation>b) Complete los campos correspondientes;</translation>
    </message>
    <message>
        <source>c) Clique no botão &quot;Calcular&quot;.</source>
        <translation>c) Haga clic en el botón &quot;Calcular&quot;.</translation>
    </message>
    <message>
        <source>Para Limpar - Clique no botão &quot;Limpar&quot;;</source>
        <translation>Para Limpiar - Haga clic en el botón &quot;Limpiar&quot;;</translation>
    </message>
    <message>
        <source>Para Sair - Clique no ícone &quot;Sair&quot; situado no canto superior esquerdo da tela ou clique no &quot;X&quot; situado no canto superior direito da tela;</source>
        <translation>Para Salir - Haga clic en el ícono &quot;Salir&quot; situado en la esquina superior izquierda de la pantalla o haga clic en la &quot;X&quot; situada en la esquina superior derecha de la pantalla;</translation>
    </message>
    <message>
        <source>Para Acionar a Calculadora - Clique no ícone da &quot;Calculadora&quot; situado no canto superior esquerdo da tela.</source>
        <translation>Para Abrir la Calculadora - Haga clic en el ícono de la &quot;Calculadora&quot; situado en la esquina superior izquierda de la pantalla.</translation>
    </message>
    <message>
        <source>Obs: </source>
        <translation>Obs.: </translation>
    </message>
    <message>
        <source>- Use sempre as mesmas unidades de medidas nas entradas de dados;</source>
        <translation>- Use siempre las mismas unidades de medida al ingresar los datos;</translation>
    </message>
    <message>
        <source>- Fique atento para as unidades de entrada. Os dados de saída estarão nas unidades correspondentes aos dados de entrada;</source>
        <translation>- Preste atención a las unidades de entrada. Los resultados estarán en las unidades correspondientes a los datos de entrada;</translation>
    </message>
    <message>
        <source>- Ao sair da tela em uso, os dados serão apagados automaticamente;</source>
        <translation>- Al salir de la pantalla en uso, los datos se borrarán automáticamente;</translation>
    </message>
    <message>
        <source>- O seu teclado estará desabilitado para letras, estando em funcionamento somente o teclado numérico.</source>
        <translation>- Su teclado estará deshabilitado para las letras; solo funcionará el teclado numérico.</translation>
    </message>
    <message>
        <source>Como Utilizar</source>
        <translation>Cómo Usar</translation>
    </message>
    <message>
        <source>PARA VER O SÓLIDO:</source>
        <translation>PARA VER EL SÓLIDO:</translation>
    </message>
    <message>
        <source>a) Escolha, abaixo da figura, &quot;Desenho&quot;, &quot;3D&quot; ou &quot;Planificação&quot;;</source>
        <translation>a) Elija, debajo de la figura, &quot;Dibujo&quot;, &quot;3D&quot; o &quot;Desarrollo plano&quot;;</translation>
    </message>
    <message>
        <source>b) No &quot;3D&quot;, gire o sólido com as setas do teclado ou arrastando-o com o mouse; a tecla &quot;Home&quot; o põe de volta na posição inicial;</source>
        <translation>b) En &quot;3D&quot;, gire el sólido con las flechas del teclado o arrastrándolo con el ratón; la tecla &quot;Inicio&quot; lo devuelve a la posición inicial;</translation>
    </message>
    <message>
        <source>c) Na &quot;Planificação&quot;, veja as faces do sólido abertas sobre o plano, com a área de cada uma depois de calcular.</source>
        <translation>c) En &quot;Desarrollo plano&quot;, vea las caras del sólido extendidas sobre el plano, con el área de cada una después de calcular.</translation>
    </message>
    <message>
        <source>PARA ENCONTRAR UMA DIMENSÃO:</source>
        <translation>PARA HALLAR UNA DIMENSIÓN:</translation>
    </message>
    <message>
        <source>a) Marque &quot;Encontrar uma dimensão&quot;;</source>
        <translation>a) Marque &quot;Hallar una dimensión&quot;;</translation>
    </message>
    <message>
        <source>b) Deixe vazia somente a dimensão que deseja encontrar e preencha as outras;</source>
        <translation>b) Deje vacía solo la dimensión que desea hallar y complete las demás;</translation>
    </message>
    <message>
        <source>c) Informe só um dos dois resultados: o Volume ou a Área Superficial Total;</source>
        <translation>c) Indique solo uno de los dos resultados: el Volumen o el Área Total;</translation>
    </message>
    <message>
        <source>d) Clique no botão &quot;Calcular&quot;. Os valores encontrados aparecem marcados com &quot;(resposta)&quot;.</source>
        <translation>d) Haga clic en el botón &quot;Calcular&quot;. Los valores hallados aparecen marcados con &quot;(respuesta)&quot;.</translation>
    </message>
</context>
<context>
    <name>forms::TFormVersao</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Clique aqui para sair</source>
        <translation>Haga clic aquí para salir</translation>
    </message>
</context>
<context>
    <name>forms::TFormVolume</name>
    <message>
        <source>Fórmulas</source>
        <translation>Fórmulas</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clique aqui para calcular</source>
        <translation>Haga clic aquí para calcular</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Clique aqui para limpar</source>
        <translation>Haga clic aquí para limpiar</translation>
    </message>
    <message>
        <source>Clique aqui para sair</source>
        <translation>Haga clic aquí para salir</translation>
    </message>
    <message>
        <source>Clique aqui para acionar a calculadora</source>
        <translation>Haga clic aquí para abrir la calculadora</translation>
    </message>
    <message>
        <source>Como Utilizar</source>
        <translation>Cómo Usar</translation>
    </message>
    <message>
        <source>Volumes - Sólidos</source>
        <translation>Volúmenes - Sólidos</translation>
    </message>
    <message>
        <source>&amp;Desenho</source>
        <translation>&amp;Dibujo</translation>
    </message>
    <message>
        <source>&amp;3D</source>
        <translation>&amp;3D</translation>
    </message>
    <message>
        <source>&amp;Planificação</source>
        <translation>Desarrollo &amp;plano</translation>
    </message>
    <message>
        <source>&amp;Encontrar uma dimensão</source>
        <translation>&amp;Hallar una dimensión</translation>
    </message>
    <message>
        <source>Encontrar uma dimensão: ligado</source>
        <translation>Hallar una dimensión: activado</translation>
    </message>
    <message>
        <source>Encontrar uma dimensão: desligado</source>
        <translation>Hallar una dimensión: desactivado</translation>
    </message>
    <message>
        <source>(resposta)</source>
        <translation>(respuesta)</translation>
    </message>
    <message>
        <source>Valor encontrado pelo programa.</source>
        <translation>Valor hallado por el programa.</translation>
    </message>
    <message>
        <source>&amp;Unidade:</source>
        <translation>&amp;Unidad:</translation>
    </message>
    <message>
        <source>Unidade de comprimento</source>
        <translation>Unidad de longitud</translation>
    </message>
    <message>
        <source>Valo&amp;r de π:</source>
        <translation>&amp;Número π:</translation>
    </message>
    <message>
        <source>Valor de π</source>
        <translation>Valor del número π</translation>
    </message>
    <message>
        <source>sem unidade</source>
        <translation>sin unidad</translation>
    </message>
    <message>
        <source>exato</source>
        <translation>exacto</translation>
    </message>
</context>
</TS>
