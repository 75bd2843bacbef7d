// "Pesquisa de Orçamentos e Pedidos": the consultation of saved budgets and
// orders that "C&onsultar" of the sales form opens. The list follows the
// status, marks and searches (ConsultFilter); the life-cycle commands act on
// the selected document (ConsultActions); closing the window loads it into
// the sales form. Windows it opens read the selected document through
// currentConsultation().
#pragma once

#include "sales/consult/AddressEdit.h"
#include "sales/consult/ConsultActions.h"
#include "sales/consult/ConsultContext.h"
#include "sales/consult/ConsultFilter.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/export/Table.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <QHash>
#include <memory>

class QAction;
class QMenu;
class QFrame;
class QTimer;

namespace Ui {
class TF_Consped;
}

namespace sales::consult {

class TF_Consped;
inline kit::ui::FormGlobal<TF_Consped> F_Consped;

class TF_Consped : public QDialog {
    Q_OBJECT
public:
    explicit TF_Consped(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Consped() override;

    // "Exportar p/Excel"'s sheet: title lines above and under the rows, the
    // export date, the page number at the foot of each page, columns 20 wide.
    static kit::xport::Options exportOptions();

    std::unique_ptr<Ui::TF_Consped> ui;
    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Qy_Movimento;  // the list
    kit::db::DataSet tMovimento1;   // items of the selected document
    kit::db::DataSet Qy_Obra;       // the client's job sites
    kit::db::DataSet Qy_Arquiteto;  // architects of the change panel
    kit::db::DataSet Qy_Movarq;     // the user's spreadsheet rows

    QMenu* PopupMenu1 = nullptr;
    QAction* item(const QString& name) const { return items_.value(name); }

    // The state of the filter controls as the rules read it.
    FilterControls controls() const;
    Status status() const;
    const FilterResult& listSelection() const { return list_; }
    std::optional<ConsultRow> selectedRow() const;

    // The selected document's items, phones and labels follow the list once
    // the list is on the screen (a run of keystrokes reads them once);
    // ensureDetails() reads them at once when they are still due.
    void ensureDetails();

    // Handlers, by the names of the window's components.
    void select(Handler h);
    void EvDBGrid3D1CellClick();
    void EvDBGrid3D1TitleClick(int column);
    void BitBtn1Click();
    void BitBtn2Click();   // lost mark
    void BitBtn21Click();  // "Descartar"
    void BitBtn3Click();   // comment "Gravar"
    void BitBtn13Click();  // remarks "Confirma"
    void Cancelamento1Click();
    void BitBtn11Click();     // "Confirma o Cancelamento"
    void closeCancelPanel();  // "Fechar", or the cancel done or refused
    void openPanelOnDocument(QWidget* panel);
    int heldDocument() const;  // the document the open panel acts on (0: none)
    kit::ui::AskedRow listedDocument(int number);
    void closePanel(QWidget* panel);
    void RetornarPedidoparaOramento1Click();
    void AlterarDatadoOramento1Click();
    void BitBtn19Click();      // date "Confirma"
    void Button1Click();       // address "Alterar"
    void BitBtn17Click();      // address "Confirma"
    void SpeedButton1Click();  // address "X"
    void FazerRelacionamentodaObracomoPedido1Click();
    void BitBtn18Click();  // job-site link "Confirma"
    void AlteraodeArquitetonoPedido1Click();
    void Edit12Change();
    void BitBtn22Click();  // architect "CONFIRMA"
    void InformarConclusodoPedido1Click();
    void BitBtn24Click();  // conclusion "Confirmar"
    void AlterarPedido1Click();
    void BitBtn6Click();  // exchange "Gravar"
    void BitBtn7Click();  // exchange "Sair"
    void Impressora1Click();
    void Excel1Click();
    void BitBtn16Click();  // "Exportar p/Excel"
    void openSpreadsheet(const QString& column);
    void DBGrid1TitleClick(int column);
    void RelaodeEntrega1Click();
    void RelaodePedidoRetornadoParaOramento1Click();
    void Acompanhamento1Click();
    void SpeedButton4Click();  // "Parc. Vencida"
    void BitBtn8Click();       // product search of the exchange
    void Edit6Exit();          // the exchange's code left

    // The edit of a panel on one document: the exchange of an item, the
    // remarks or the job-site address keep the row they were opened on.
    const kit::ui::EditHold& hold() const { return hold_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
    // A key in the architect list selects by the architect chosen before it.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildMenu();
    void buildGrids();
    void connectControls();
    void FormShow();
    void apply(const FilterResult& r);
    void statusClicked(Status s);
    void markToggled(QObject* box, bool on);
    void searchKindChosen(int kind);
    void refreshList();
    void scheduleDetails();
    void publish();
    bool write(const std::function<void()>& fn);
    int codigo() const;
    QString column(const char* name) const;
    void openByName(const QString& name);
    // What moves the list or the items off the document a panel is editing.
    std::vector<QWidget*> listMovers() const;

    registers::Context ctx_;
    ConsultActions actions_;
    // The job-site address of the document "Alterar Endereço e Responsável
    // pela Obra" shows, as it was read when the panel opened.
    AddressEdit address_;
    FilterResult list_;
    QHash<QString, QAction*> items_;
    QTimer* detailsTimer_ = nullptr;
    // "Transferindo os Registros", shown while the chosen document is copied
    // into the sales form.
    QFrame* Panel10 = nullptr;
    bool shown_ = false;
    bool closed_ = false;
    bool returning_ = false;
    int returned_ = 0;  // the order returned to budget, loaded as the window closes
    bool architectByKey_ = false;
    // The code whose catalogue description "Descrição" of the exchange
    // holds (picked or filled); empty once the description is typed.
    QString describedCode_;
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Consped")};
    kit::ui::FormGlobalBinding<TF_Consped> global_{F_Consped, this};
};

}  // namespace sales::consult
