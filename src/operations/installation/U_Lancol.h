// "Lançamento de Colocação": installation entries against the installation
// labour items of one order, credited to installers (one item, a share of
// it, or every marked item), reversed, and the item's unit value and
// quantity corrected. The rules live in InstallationEntries.
#pragma once

#include "operations/installation/InstallationEntries.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/ui/EditHold.h"

#include <QColor>
#include <QDialog>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DateEdit;
class DbGrid;
class RealEdit;
class RowFollower;
}  // namespace kit::ui

namespace Ui {
class TF_Lancol;
}

namespace operations::installation {

// How a cell of the item list is drawn: an item with something installed
// stands out, blue with white text while selected, otherwise pink with black
// text on every column but the mark "S" (column 0). Nothing: normal colours.
struct ItemCellColours {
    QColor background;
    QColor text;
};
std::optional<ItemCellColours> lancolItemColours(double metragem, int column, bool selected);

class TF_Lancol : public QDialog {
    Q_OBJECT
public:
    explicit TF_Lancol(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Lancol() override;

    // The order (or O.S.) on screen and its current item, for the comment
    // forms and the control print this form opens.
    ItemSource source() const { return source_; }
    int order() const { return order_; }
    int currentItemKey() const;

    void Edit1Exit();      // loads the order typed
    void itemSelected();   // a click or key on the item list
    void RealEdit2Exit();  // the value follows the quantity
    void percentChosen(int p);
    void ConfirmaClick();
    void LancarMarcadosClick();
    void MarcarTodosClick(bool mark);
    void itemDoubleClick();  // toggles the item's mark
    void ExtornoClick();
    void reversalItemDoubleClick();
    void ConfirmaExtornoClick();
    void CancelaExtornoClick();
    void AlterarClick();
    void Edit2Change(const QString& text);
    void DBLookupComboBox1Exit();  // the complement chosen: said when already used

    kit::db::DataSet& items() { return *Qy_Movimento1; }
    kit::db::DataSet& installers() { return *Qy_Terc; }
    kit::db::DataSet& reversalItems() { return *Qy_Estorno; }
    kit::db::DataSet& credits() { return *Qy_Comicolo; }

    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    kit::ui::DbGrid* EvDBGrid3D2 = nullptr;  // items
    QLineEdit* Edit2 = nullptr;              // installer search
    kit::ui::DbGrid* EvDBGrid3D1 = nullptr;  // installers
    kit::ui::DateEdit* MaskEdit1 = nullptr;
    kit::ui::RealEdit* RealEdit2 = nullptr;  // METRAGEM
    kit::ui::RealEdit* RealEdit1 = nullptr;  // VALOR
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr;
    QLabel* LabelComplemento = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr;
    kit::ui::RealEdit* RealEdit4 = nullptr;  // Qtde
    kit::ui::RealEdit* RealEdit3 = nullptr;  // Vlr.
    QPushButton* BitBtnAlterar = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr,
                *BitBtn11 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
    QFrame* PanelEstorno = nullptr;
    kit::ui::DbGrid* DBGridEstorno = nullptr;
    kit::ui::DbGrid* DBGridCreditos = nullptr;
    QPushButton *BitBtnConfirmaEstorno = nullptr, *BitBtnCancelaEstorno = nullptr;
    QFrame *PanelEstornos = nullptr, *PanelColocacoes = nullptr;
    QPushButton *BitBtnCancelaEstornos = nullptr, *BitBtnCancelaColocacoes = nullptr;
    int reversalMark() const { return reversalMark_; }

    std::unique_ptr<Ui::TF_Lancol> ui;

protected:
    // Clears the marks ("S") of the order (or O.S.) loaded: at closing, and
    // when another one is loaded, so no mark outlives its visit.
    void clearMarks();
    // Another order (or O.S.) loaded: a reversal begun on the one before is
    // dropped, so its chosen item never meets this one's credits.
    void closeReversal();
    // An order (or O.S.) with nothing to post, or none: the boxes, the
    // client's name and the item buttons of the one before are cleared.
    void clearOrderShown();
    // The twin by work order (TF_Lancolos) builds on this form.
    TF_Lancol(QWidget* parent, const registers::Context& ctx, ItemSource source);
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    // Leaving "Nº DO PEDIDO" with a number.
    virtual void loadOrder(int order);
    // What a reversal reloads once done.
    virtual void reloadAfterReversal() { loadOrder(order_); }
    // The loaded items shown; with none, "Não existe coloção para ser
    // lançada..." when `tellWhenEmpty` (a load, not a move in a list).
    void showOrderItems(const QString& client, bool tellWhenEmpty);
    void openReversalLog(int venda);
    void reloadItems(int keepItem);
    void fillFromItem(bool withDate);
    void openCredits(int order);
    void showComplements(int order);

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet *Qy_Movimento1 = nullptr, *Qy_Terc = nullptr, *Qy_Comicolo = nullptr, *Qy_Estcolo = nullptr,
                     *Qy_Estorno = nullptr;
    int order_ = 0;  // the items' N_VENDAS: the order, or the O.S.'s CODIGO

private:
    std::optional<InstallItem> currentItem() const;
    void openCreditsOf(int iVendas, const QString& descricao);

    void printControl();
    void refreshCommentButtons();

    ItemSource source_ = ItemSource::Order;
    int reversalMark_ = 0;  // the item chosen for the reversal (0: none)
    // The item the boxes show: "Confirma" and "Alterar" write it.
    kit::ui::EditHold item_{this, QStringLiteral("TF_Lancol")};
    // Follows the item the user chooses; the list moved by the window's own
    // code goes through it, so the boxes show the item reached.
    kit::ui::RowFollower* chosen_ = nullptr;
};

}  // namespace operations::installation
