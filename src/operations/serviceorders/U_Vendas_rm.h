// TF_Vendas_rm "Ordem de Serviço - Mod. B/C": the working screen for one
// service, installation or delivery order. "Consultar" loads a document
// through the search into the user's scratch items; the editor alters and
// saves it, confers and authorises it, generates its production plan and its
// delivery and installation orders, and prints it. The rules live in the
// widget-free classes of this folder; the product picker, the internal work
// order, the prints and the side lists reach the form through F_Vendas_rm.
#pragma once

#include "kit/export/Table.h"
#include "operations/serviceorders/OsDocument.h"
#include "operations/serviceorders/OsEditorModel.h"
#include "operations/serviceorders/OsVersion.h"
#include "operations/serviceorders/OsWorkflow.h"
#include "operations/serviceorders/comparison/ComparisonGrid.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "printing/serviceorders/ServiceOrderPrints.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <QMenu>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TF_Vendas_rm;
}

namespace operations::serviceorders {

class TF_Vendas_rm;
inline kit::ui::FormGlobal<TF_Vendas_rm> F_Vendas_rm;
class OsItemLine;

// The unit state of the editor.
struct OsEditorState {
    QString OSModo;          // "1" a new delivery or installation order, "2" altering
    QString InstalacaoModo;  // "1" the new document is an installation order
    QString NovoDocModo;
    QString ItemModo;      // "3" the current item is being altered
    QString InclusaoModo;  // "1" the item being confirmed came from "Incluir"
    int CodItemNovo = 0;
    QString PrecoMLModo;
    int SeqItem = 0;
};

// The form's own copy of the parameter record.
struct OsEditorParams {
    QString controle, controle1, indSer, cl, entrega;
    bool on(int p) const;
    bool on1(int p) const;
};

class TF_Vendas_rm : public QDialog {
    Q_OBJECT
public:
    explicit TF_Vendas_rm(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Vendas_rm() override;

    const OsEditorModel& model() const { return model_; }

    std::unique_ptr<Ui::TF_Vendas_rm> ui;
    OsEditorState state;

    const registers::Context& context() const { return ctx_; }
    const OsEditorParams& params() const { return params_; }
    // The loaded document (none while the editor is empty).
    const std::optional<OsHeader>& loaded() const { return header_; }
    // The user's scratch items (X_MOVITEMP) and their transaction.
    kit::db::Transaction Transtemp;
    kit::db::DataSet tMovitemp;
    QAction* item(const QString& name) const;

    // Handlers by their component names (tests call them).
    void FormShow();
    void BitBtn5Click();  // "Consultar"
    void loadDocument(std::optional<int> codigo, bool deliveryList);
    void BitBtn4Click();   // "Alterar"
    void BitBtn7Click();   // "Cancelar"
    void BitBtn2Click();   // "Gravar"
    void BitBtn12Click();  // "Atualizar"
    void BitBtn20Click();  // "Conferido"
    void BitBtn21Click();  // "Autorizado"
    void BitBtn17Click();  // the forecast's "Alterar"
    void BitBtn16Click();  // the forecast's "OK" in the delivery panel
    void RetornarConferida();
    void RetornarAutorizada();
    void DBGrid1CellClick();
    void DBGrid1DblClick();
    void SpeedButton2Click();
    void BitBtn15Click();  // item "Alterar"
    void BitBtn13Click();  // "&Confirma"
    void cmdNovoClick();   // "Incluir" (Mod. B) / "Desdobrar" (Mod. C)
    void cmdIncluirClick();
    void cmdExcluirClick();
    void RealEdit1Exit();
    void RealEdit2Exit();
    void RealEdit3Exit();
    void RealEdit9Exit();
    void RealEdit5Exit();
    void BitBtn18Click();  // "Soma"
    void BitBtn19Click();  // "Zera"
    void GerarOrdemdeEntrega1Click();
    void GerarOrdemdeInstalao1Click();
    void Gerar1Click();  // "Gerar - P C P"
    void DBGrid6CellClick();
    void DBGrid6DblClick();
    void BitBtn14Click();  // "OK" of the delivery panel
    void BitBtn26Click();  // "Marcar Todos"
    void BitBtn28Click();  // "&Fechar"
    void Button4Click();   // "Corrigir"
    void Button1Click();   // stores the tombstone text
    void Button3Click();   // empties it
    void BitBtn27Click();  // client materials
    void BitBtn6Click();   // "Imprimir"
    void ControledeQualidade1Click();
    // The comparison of the order with its service orders.
    void Comparativo1Click();
    void BitBtn9Click();   // "Executar"
    void BitBtn23Click();  // "&Imprimir" of the result
    void BitBtn25Click();  // "Salvar Arquivo em Ecxel"
    // That file's lines: the order above the rows, the legend under them, the export date.
    static kit::xport::Options comparisonExportOptions(const QString& order);
    void BitBtn24Click();        // "Salvar Resultado"
    void Button5Click();         // "Salvar" of the result
    kit::db::DataSet Qy_Movdia;  // the user's result lines
    kit::db::DataSet Qy_Extra;   // the order's extra
    // What the prints read of the editor.
    printing::serviceorders::ServiceOrderPrintContext printContext() const;

protected:
    // The editor of `model` (the D.A. twin passes its own).
    TF_Vendas_rm(QWidget* parent, const registers::Context& ctx, const OsEditorModel& model);
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class OsItemLine;
    void buildGrids();
    WorkflowOutcome statusStep(const std::function<WorkflowOutcome()>& step);
    void buildComparison();
    void showExtra();
    void buildMenu();
    void connectAll();
    void openLists();
    // The user's scratch rows read again: every one, or, while the delivery
    // list is shown, the rows it offers.
    void reopenItems(const QString& orderBy = QStringLiteral("AMBIENTE, COD2"));
    void clearScratch();
    void clearItemBoxes();
    void emptyForm();
    void closeEntry();
    void fillBoxesFromRow();
    void setItemButtons(bool on);
    void offerStatusButtons(bool deliveryList);
    void presetSeller();
    void refreshHeader();
    bool isModC() const;
    void openPicker();
    int user() const;
    QString productOfRow() const;
    void openItemBoxes();
    void endItemEdit();
    void beginItemEntry(const QVariant& key, std::initializer_list<QWidget*> movers);
    void startNewItemLine();
    // "Gerar - P C P" and "Gerar Ordem de Instalação" read the scratch rows
    // as the O.S.: they wait while an alteration or a new document is open.
    void holdGenerations(bool held);
    // The pop-up's prints of the O.S. (labels, the measuring form) read the
    // scratch rows as the O.S.: they wait while those are an installation
    // order being prepared.
    void holdPrints(bool held);
    // Registers the panels, ticks and print choices with the document scope.
    void registerDocumentParts();
    // The result choice the installation preparation cleared comes back to
    // "Provisório" (the preparation cancelled, or an O.S. of another order
    // loaded).
    void resultProvisionalAgain();

    registers::Context ctx_;
    const OsEditorModel& model_;
    OsEditorParams params_;
    kit::db::DataSetModel itemModel_, deliveryModel_;
    ComparisonGridModel comparisonModel_;
    kit::db::DataSetModel extraModel_;
    std::optional<OsHeader> header_;
    // The O.S. as stored at the load: "Gravar" of an alteration and "Gerar -
    // P C P" write from the copy only while it is still that. A refused save
    // keeps it; "Cancelar", a save or a load ends it.
    OsVersion loadedVersion_;
    // The order whose installation order was prepared: a comparison of its
    // O.S. is saved "Definitivo", of no other order.
    std::optional<int> resultClearedFor_;
    QVariant productCode_;         // the product the picker chose
    bool picked_ = false;          // the picker handed an item back, not yet confirmed or dropped
    kit::text::Money pickedUnit_;  // the unit price the picker wrote (a linear price is by the width of it)
    bool saveHeld_ = false;        // "Gravar" turned off while an item is typed
    // A refused save reads the items again under what was typed: the list
    // goes back to the row it stood on, and no box is filled from the rows
    // it passes on the way.
    bool keepShown_ = false;
    // The order the rows were last read in: the parts of a split item share
    // their place, so a refused save reads them back in that order to show
    // them as they stood.
    QString itemsOrder_ = QStringLiteral("AMBIENTE, COD2");
    // The O.S. altered, or the delivery or installation order prepared from
    // it: "Consultar", the model radios and "Atualizar" wait for its end.
    kit::ui::EditHold document_{this, model_.formName};
    // An item altered or included: model B/C holds the grid and the other
    // item buttons; model D.A. refills the boxes from a row clicked.
    kit::ui::EditHold itemEdit_{this, model_.formName + QStringLiteral(".Itens")};
    QMenu PopupMenu1;
    std::unique_ptr<OsItemLine> itemLine_;
    bool shown_ = false, closed_ = false;
    kit::ui::FormGlobalBinding<TF_Vendas_rm> global_{F_Vendas_rm, this};
};

}  // namespace operations::serviceorders
