// TF_Vendas ("Manutenção de Vendas/Orçamento"): the budget and order entry
// form. One live instance, `F_Vendas`, holds the document being edited: its
// widgets (`ui`: Edit1 number, MaskEdit1 date, Edit5/Edit2 client, the
// seller, architect, marketing and locality boxes, the item line RealEdit1 …
// RealEdit7, the totals, the print options) and its data sets (SalesData:
// tMovitemp, tParcetemp, QY_MOVIMENTO, Qy_Cliente, Qy_Produtos, Qy_Param …)
// are what the pickers, the item tools, the consultation and the prints read
// and write.
//
// The rules live in widget-free classes: ItemPricing (the item line's
// arithmetic), ItemEntry (confirming, altering and deleting items with the
// running totals), ArchitectRt (the RT checks and release), LifeCycle (what
// New, Alter and Cancel may do) and ScratchTables (the user's scratch rows).
//
// Pickers opened from here go through the form registry by name
// ("TF_Pescliven", "TF_Pespro", "TF_Provenda", "TF_Clientes"), so this unit
// needs none of them and tests script them.
#pragma once

#include "sales/form/ItemEntry.h"
#include "sales/form/LifeCycle.h"
#include "sales/form/SalesData.h"
#include "sales/form/SalesState.h"
#include "sales/form/ShowConfig.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;

namespace Ui {
class TF_Vendas;
}

namespace kit::db {
class DataSetModel;
}
namespace kit::ui {
class DocumentScope;
}

namespace sales {

class TF_Vendas;
inline kit::ui::FormGlobal<TF_Vendas> F_Vendas;

class TF_Vendas : public QDialog, public SalesData {
    Q_OBJECT
public:
    explicit TF_Vendas(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Vendas() override;

    std::unique_ptr<Ui::TF_Vendas> ui;

    // The form's menus: the context menu of the item grid (PopupMenu1) and
    // the menu bar (MainMenu1). Items by component name ("CopiarAmbiente1").
    QMenu* PopupMenu1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* item(const QString& name) const;

    // The one-second poll of the user's unread messages.
    QTimer Timer1;

    const registers::Context& context() const { return ctx_; }
    ItemEntry& items() { return *items_; }
    // What the show configured (switches of the parameter record, rights,
    // customer firm).
    const ShowConfig& config() const { return config_; }

    // ---- the document's commands --------------------------------------
    void FormShow();
    void BitBtn1Click();       // "&Novo"
    void BitBtn4Click();       // "&Alterar"
    void BitBtn7Click();       // "&Cancelar"
    void BitBtn3Click();       // "&Sair"
    void RadioButton1Click();  // "Orçamento" chosen
    void RadioButton2Click();  // "Pedido" chosen
    void Timer1Timer();
    void SpeedButton2Click();  // "Mensagem"
    void SpeedButton4Click();  // "Calculadora"
    void SpeedButton1Click();  // client search
    void CadastrodeClientes1Click();
    void CadastrodeServios1Click();
    void abeladePreos1Click();  // "Tabela de Preços"
    void Label40Click();        // shows or hides the RT total
    void Edit16Change();        // delivery term typed as a date
    void Edit16Enter();
    bool Edit16Exit();
    void BitBtn44Click();  // overdue instalments: "Continuar"
    void BitBtn45Click();  // overdue instalments: "Abortar"
    // The consultation calls this once it has put a stored document into
    // the form (QY_MOVIMENTO on its header, the user's scratch rows filled):
    // the header boxes and the totals show it and the form is Loaded.
    void documentLoaded();
    // Locks the instalment grid again: a release was given for one document.
    void lockInstalmentGrid();

    // ---- the item line -------------------------------------------------
    void cmdNovoClick();       // "Inc&luir"
    void SpeedButton8Click();  // product and service picker
    bool RealEdit1Exit();      // quantity
    void RealEdit1Enter();     // the RT value starts again
    bool RealEdit2Exit();      // length
    bool RealEdit3Exit();      // width: area pricing
    bool RealEdit4Exit();      // service surcharge
    bool RealEdit5Exit();      // unit price
    void SpeedButton9Click();  // "%" / "$"
    void BitBtn13Click();      // "Confirma"
    void BitBtn15Click();      // item "&Alterar"
    void cmdExcluirClick();    // item "&Excluir"
    void DBGrid1CellClick();   // an item row chosen
    // The item line follows every way an item becomes current; the
    // material panel, the item the user chooses (`chosen`).
    void followItems();
    void itemReached(bool chosen);
    // The line takes the current item row's product for a new entry of it
    // (F5 in the room grids): as a click shows the row, priced with its
    // product, nothing altered.
    void itemProductToLine();
    void SpeedButton10Click();   // measure-summing panel
    void btSomaMaisClick();      // "+"
    void btSomaConcluirClick();  // "Concluir"
    // The product the line is priced with: the one Qy_Produtos stands on
    // (a picker or the quick entry put it there), when Edit3 holds a
    // description.
    void productChosen();
    // "Lançar com Valor Negativo": the current item in the line with its
    // quantity negated, so that "Confirma" adds a credit line.
    void LanarcomValorNegativo1Click();

    // ---- architect RT and the client name -----------------------------
    void SpeedButton3Click();  // "$": the RT panel
    bool RealEdit16Exit();     // RT percentage
    void Edit29Exit();         // RT release password
    // The RT index a master's password released on this document (none:
    // none asked, or asked again since).
    std::optional<double> rtReleased() const { return rtReleased_; }
    // The release panel of the RT, for an index above the limit.
    void askRtRelease();
    void DBLookupComboBox2Exit();
    void BitBtn63Click();       // "Inclusão de Arquitetos"
    void SpeedButton19Click();  // "+"
    void SpeedButton20Click();  // "-"
    void BitBtn65Click();       // "Pesquisa"
    void Edit61Change();
    void BitBtn66Click();  // "OK"
    void BitBtn64Click();  // "Fechar"
    void Edit2Exit();      // client name left
    // The job-site panel over the client's registered sites, as leaving the
    // client's name opens it.
    void offerJobSites();
    // Qy_Obra: the job sites of the client in Edit5, by name.
    void readClientSites();
    void clearArchitect();  // Escape in the header boxes

    // The item entry ("Inc&luir", item "&Alterar", the negative copy, F5 in
    // the room grids) holds the item grid and the other item buttons until
    // its "Confirma", and keeps the row an alteration began on.
    const kit::ui::EditHold& itemHold() const { return itemHold_; }
    // The tools that rewrite items (line discount, majoration, substitution,
    // unit price, multiplier) wait for the item in the line: while one is,
    // says so and returns true.
    bool itemLineRefuses();

    // The chosen seller and architect as the boxes show them (empty: none).
    QString seller() const;
    QString architect() const;
    // Puts a list box on a value of its list (empty: no choice).
    static void choose(QComboBox* box, const QString& value);
    // Puts a list box on a stored document's value: one its list no longer
    // offers (a seller out of the sales sector, an architect out of use) is
    // shown all the same, so an alteration keeps it unless another is chosen.
    // Also the user himself as the seller of one who sees only his own
    // documents, whether the sellers' list names him or not.
    static void showStored(QComboBox* box, const QString& value);
    // The box shows no choice, and no more the entry of the document before.
    static void showNone(QComboBox* box);

    // The totals panel, read and shown.
    DocumentTotals totals() const;
    void showTotals(const DocumentTotals& t);
    // "Total de Vendas:" as the save will price the user's items now (with
    // the RT index shown), "Total Geral:" with it: after a tool or the RT
    // changed them, a plan made afterwards is for the document as it is.
    void totalsFollowItems();
    // The item line as its boxes hold it.
    ItemLine line() const;
    ItemHeader header() const;
    PricingContext pricing() const;

    // What belongs to the document on screen (the tools' panels, ticks,
    // pending modes and remembered figures), registered by the tools: it
    // ends when the document is left ("Novo", "C&onsultar", a save,
    // "Cancelar"). Its `storedShown()` is `storedDocumentOnScreen()`.
    kit::ui::DocumentScope& documentScope() const { return *scope_; }

protected:
    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::optional<double> rtReleased_;
    // What "Pedido" turned off until the plan is confirmed, each as it was:
    // "Orçamento" chosen again gives it back.
    std::vector<std::pair<QPointer<QWidget>, bool>> beforeOrder_;
    // The load, the derived budgets and the production order work on the
    // form's own parts (sales/load/, sales/generated/).
    friend class VendasLoad;
    friend class VendasGenerated;

    void buildMenus();
    void buildGrids();
    void connectHandlers();
    void watchFocus();
    void applyConfig();
    void fillLists();
    void fillList(QComboBox* box, kit::db::DataSet& ds, const QString& field);
    void showState(DocumentState s);
    void enableDocumentBoxes(bool on);
    void enableCostBoxes();
    void clearItemLine();
    void clearDocumentBoxes();
    void showNoPeople();
    void emptyDocument();
    void showRt();
    void uncheckPayment();
    void overdueInstalments();
    // "&Cancelar" abandons the document whole; the overdue panel's
    // "Abortar" leaves the seller list and the client-materials command.
    enum class CancelScope { Whole, KeepSellersAndClientMaterials };
    void cancelDocument(CancelScope scope);
    void cleanUp();
    // No item stays in entry or alteration, and the document scope ends
    // what the tools held open on the document.
    void leaveDocument();
    // Starts an item entry on `row` (null: an addition).
    void beginItemEntry(const QVariant& row);
    // The picker handed nothing back: the entry ends as it began.
    void endEmptyEntry();
    void hidePanel(QWidget* panel);
    void showPanel(QWidget* panel, int left = -1);

    void showLine(const ItemLine& l);
    void showSelectedItem();
    bool applyResult(const LineResult& r);
    void applyEditing(const LineEditing& e);
    std::optional<ServiceGroupFacts> lineGroup();
    void focusAfter(LineFocus f);
    void refocus(QWidget* w);

    registers::Context ctx_;
    ShowConfig config_;
    std::unique_ptr<ItemEntry> items_;
    std::unique_ptr<kit::db::DataSetModel> itemsModel_;
    std::unique_ptr<kit::db::DataSetModel> rtModel_;
    std::unique_ptr<kit::db::DataSetModel> arqModel_;
    std::unique_ptr<kit::db::DataSetModel> obraModel_;
    std::unique_ptr<kit::db::DataSetModel> planModel_;
    // The product the item line is priced with: taken when the picker
    // closes, or the altered row's own.
    std::optional<ProductFacts> product_;
    // The linear-metre width rule raised this line's price already.
    bool widthPriced_ = false;
    bool shown_ = false;
    bool cleanedUp_ = false;
    bool exiting_ = false;  // an exit handler runs: focus moves it causes run no other exit
    kit::ui::EditHold itemHold_{this, QStringLiteral("TF_Vendas")};
    kit::ui::DocumentScope* scope_ = nullptr;
    kit::ui::FormGlobalBinding<TF_Vendas> global_{F_Vendas, this};
};

}  // namespace sales
