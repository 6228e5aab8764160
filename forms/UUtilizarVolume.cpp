#include "UUtilizarVolume.h"

#include <QStringList>

#include "Texts.h"

namespace forms {

namespace {

// The empty lines, the blank after "Obs:" and the last line of four spaces are part of it.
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
};

}  // namespace

TFormUTVolume::TFormUTVolume() : ModalWindow(tr("Como Utilizar"), ClientSizeOf({686, 238})) {
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    NewMemo(this, {0, 0, 649, 201}, Translated<TFormUTVolume>(HowToLines));
}

}  // namespace forms
