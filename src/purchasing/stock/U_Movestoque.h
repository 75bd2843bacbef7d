// "Movimentação do Estoque": the stock card of one product over a period
// (opening balances, every movement, both running balances), its print, the
// correction of either balance to a typed value, the automatic adjustment of
// every listed product to its stored stock and (master users) the recompute
// of the stored available stock.
#pragma once

#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"
#include "purchasing/stock/StockModel.h"

#include "kit/ui/RunSelection.h"

#include <QDialog>

#include <memory>

class QAbstractItemView;
class QButtonGroup;

namespace Ui {
class TF_Movestoque;
}

namespace purchasing::stock {

inline const QString kNaoMarcado = QStringLiteral("Não esta marcado para fazer o ajuste");
inline const QString kSemDataAjuste = QStringLiteral("Não foi informado a data do ajuste");
inline const QString kSemPeriodo = QStringLiteral("Não foi informado o período para calculo do estoque");
inline const QString kSemTexto = QStringLiteral("Não foi informado do texto");
inline const QString kExecuteOCartao = QStringLiteral("Execute o cartão do produto antes de confirmar.");

class TF_Movestoque : public QDialog {
    Q_OBJECT
public:
    explicit TF_Movestoque(Context ctx, QWidget* parent = nullptr);
    ~TF_Movestoque() override;

    void search(int which);  // 1 description, 2 code, 3 manufacturer's code
    void BitBtn1Click();     // "Executar"
    void BitBtn3Click();     // "Imprimir"
    void Button1Click();     // "Confirma"
    void BitBtn4Click();     // "Ajuste do Estoque Disponível"
    void BitBtn5Click();     // automatic adjustment

    ListGrid& products() { return *products_; }
    ListGrid& card() { return *card_; }
    std::unique_ptr<Ui::TF_Movestoque> ui;

private:
    bool period(QDate& from, QDate& to);
    // The card now on screen: its product (whose balances "Confirma"
    // corrects) and what its print names.
    void showCard(const Card& c, int product, const QString& descricao, const CardSpec& spec);
    void clearBalances();

    struct CardProduct {
        int codigo = 0;
        QString descricao;
        CardSpec spec;  // how the card was built, to build it again at "Confirma"
    };

    Context ctx_;
    std::unique_ptr<ListGrid> products_;
    std::unique_ptr<ListGrid> card_;
    // The product of the card whose balances are shown; none before any card
    // and once "Confirma" has cleared them. The list stays live: a row
    // clicked since is not the one corrected.
    std::optional<CardProduct> cardProduct_;
    // The card's product and period, for its print.
    kit::ui::RunSelection run_;
    // Each balance's "Sim".
    QButtonGroup* physicalSim_ = nullptr;
    QButtonGroup* availableSim_ = nullptr;
};

// The card's colour of an origin code (CV1).
QColor cardColour(const QString& cv1);
// The stock grids (the card, the position) draw the selected cell, not the
// whole line, in their own blue with white text.
void paintSelectedCell(QAbstractItemView* grid);

}  // namespace purchasing::stock
