#include "UUtilizarVolume.h"

#include <QStringList>

namespace forms {

namespace {

// The empty lines, the blank after "Obs:" and the last line of four spaces are part of it.
const QStringList HowToLines = {
    QStringLiteral("PARA CALCULAR:"),
    QStringLiteral("a) Selecione a aba da figura desejada;"),
    QStringLiteral("b) Preencha os campos correspondentes;"),
    QStringLiteral("c) Clique no botão \"Calcular\"."),
    QString(),
    QStringLiteral("Para Limpar - Clique no botão \"Limpar\";"),
    QStringLiteral(
        "Para Sair - Clique no ícone \"Sair\" situado no canto superior esquerdo da tela "
        "ou clique no \"X\" situado no canto superior direito da tela;"),
    QStringLiteral("Para Acionar a Calculadora - Clique no ícone da \"Calculadora\" situado no "
                   "canto superior esquerdo da tela."),
    QString(),
    QStringLiteral("Obs: "),
    QStringLiteral("- Use sempre as mesmas unidades de medidas nas entradas de dados;"),
    QStringLiteral("- Fique atento para as unidades de entrada. Os dados de saída estarão nas "
                   "unidades correspondentes aos dados de entrada;"),
    QStringLiteral("- Ao sair da tela em uso, os dados serão apagados automaticamente;"),
    QStringLiteral("- O seu teclado estará desabilitado para letras, estando em funcionamento "
                   "somente o teclado numérico."),
    QStringLiteral("    "),
};

}  // namespace

TFormUTVolume::TFormUTVolume()
    : ModalWindow(QStringLiteral("Como Utilizar"), ClientSizeOf({686, 238})) {
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    NewMemo(this, {0, 0, 649, 201}, HowToLines);
}

}  // namespace forms
