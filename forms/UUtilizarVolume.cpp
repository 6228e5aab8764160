/*
 * Shows the instructions for the solids window in one memo inside a modal window. The text is a
 * constant table with one entry to a line, and the constructor has it translated when the window
 * is built. The entries go from calculating, clearing and leaving to the notes, then to the views
 * and the finder. They quote buttons, views and options by caption, so a caption changed in the
 * solids window has to be changed here as well.
 */
#include "UUtilizarVolume.h"

#include <QStringList>

#include "Texts.h"

namespace forms {

namespace {

// The empty lines, the blank after "Obs:" and the line of four spaces are part of it; the views
// and the finder are told after that line.
constexpr const char* HowToLines[] = {
    QT_TRANSLATE_NOOP("forms::TFormUTVolume", "PARA CALCULAR:"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume", "a) Selecione a aba da figura desejada;"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume", "b) Preencha os campos correspondentes;"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume", "c) Clique no botão \"Calcular\"."),
    "",
    QT_TRANSLATE_NOOP("forms::TFormUTVolume", "Para Limpar - Clique no botão \"Limpar\";"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume",
                      "Para Sair - Clique no ícone \"Sair\" situado no canto superior esquerdo da "
                      "tela ou clique no \"X\" situado no canto superior direito da tela;"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume",
                      "Para Acionar a Calculadora - Clique no ícone da \"Calculadora\" situado no "
                      "canto superior esquerdo da tela."),
    "",
    QT_TRANSLATE_NOOP("forms::TFormUTVolume", "Obs: "),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume",
                      "- Use sempre as mesmas unidades de medidas nas entradas de dados;"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume",
                      "- Fique atento para as unidades de entrada. Os dados de saída estarão nas "
                      "unidades correspondentes aos dados de entrada;"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume",
                      "- Ao sair da tela em uso, os dados serão apagados automaticamente;"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume",
                      "- O seu teclado estará desabilitado para letras, estando em funcionamento "
                      "somente o teclado numérico."),
    "    ",
    "",
    QT_TRANSLATE_NOOP("forms::TFormUTVolume", "PARA VER O SÓLIDO:"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume",
                      "a) Escolha, abaixo da figura, \"Desenho\", \"3D\" ou \"Planificação\";"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume",
                      "b) No \"3D\", gire o sólido com as setas do teclado ou arrastando-o com o "
                      "mouse; a tecla \"Home\" o põe de volta na posição inicial;"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume",
                      "c) Na \"Planificação\", veja as faces do sólido abertas sobre o plano, com "
                      "a área de cada uma depois de calcular."),
    "",
    QT_TRANSLATE_NOOP("forms::TFormUTVolume", "PARA ENCONTRAR UMA DIMENSÃO:"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume", "a) Marque \"Encontrar uma dimensão\";"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume",
                      "b) Deixe vazia somente a dimensão que deseja encontrar e preencha as "
                      "outras;"),
    QT_TRANSLATE_NOOP(
        "forms::TFormUTVolume",
        "c) Informe só um dos dois resultados: o Volume ou a Área Superficial Total;"),
    QT_TRANSLATE_NOOP("forms::TFormUTVolume",
                      "d) Clique no botão \"Calcular\". Os valores encontrados aparecem marcados "
                      "com \"(resposta)\"."),
};

}  // namespace

// All the work is done here and the class keeps no state of its own. tr() looks up the title under
// the class's full name, the same context that the table spells out, so renaming the class means
// changing the table and the translations too.
TFormUTVolume::TFormUTVolume() : ModalWindow(tr("Como Utilizar"), ClientSizeOf({686, 238})) {
    // Set on the window, since a child widget inherits its parent's font unless it is given one of
    // its own.
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    // The memo starts in the corner and is smaller than the client size asked for, leaving 686 -
    // 649 = 37 pixels free on the right and 238 - 201 = 37 below.
    NewMemo(this, {0, 0, 649, 201}, Translated<TFormUTVolume>(HowToLines));
}

}  // namespace forms
