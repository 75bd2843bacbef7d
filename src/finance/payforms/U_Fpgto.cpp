/*
 * Maintains the payment forms on top of RegisterForm, which is given the table, the bound boxes
 * and a set of hooks. The three marks are radio buttons outside the data binding: showMarks brings
 * them from the current record to the screen, and fillBeforePost takes them back to the record.
 * Names are checked before and again within a save, and a delete is refused while the code is in
 * use. Saves and deletes each leave an audit line.
 */
#include "finance/payforms/U_Fpgto.h"

#include "finance/payforms/PayFormRules.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Prompts.h"
#include "shell/audit/ArqLog.h"
#include "ui_U_Fpgto.h"

namespace finance::payforms {

namespace {

const QString kMarked = QStringLiteral("X");

// "Não" is stored as null, not as a letter; showMarks reads back everything but "X" as "Não".
QVariant markOf(const QRadioButton* yes)
{
    return yes->isChecked() ? QVariant(kMarked) : QVariant();
}

}  // namespace

registers::RegisterSpec TF_Fpgto::registerSpec()
{
    registers::RegisterSpec s;
    s.table = QStringLiteral("TABDESH");
    s.listSql = QStringLiteral("select * from TABDESH Order By CODIGO");
    s.generator = QStringLiteral("GEN_TABDESH_ID");
    s.rights = {29, 30, 31};
    s.alterByState = true;
    return s;
}

TF_Fpgto::TF_Fpgto(QWidget* parent, const registers::Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Fpgto>())
{
    ui->setupUi(this);
    link().bind(ui->DBEdit1, QStringLiteral("CODIGO"));
    link().bind(ui->DBEdit2, QStringLiteral("DESCRI"));
    link().bind(ui->DBEdit3, QStringLiteral("FPGTO_NFE"));
    // One switch governs the NFe column in the grid and its label, box and help button, so they
    // appear or vanish together.
    const bool nfe = ctx.controle1On(85);
    QVector<kit::db::GridColumn> cols{{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                                      {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 300},
                                      {QStringLiteral("PLCON"), QStringLiteral("A VISTA"), 70},
                                      {QStringLiteral("PLCONC"), QStringLiteral("CAD.CH."), 70},
                                      {QStringLiteral("PLCONH"), QStringLiteral("EX. FL.CX"), 70}};
    if (nfe)
        cols.append({QStringLiteral("FPGTO_NFE"), QStringLiteral("REL. NFe"), 70});
    showInGrid(ui->DBGrid1, cols);
    useNavigator(ui->DBNavigator1);
    ui->Label5->setVisible(nfe);
    ui->DBEdit3->setVisible(nfe);
    ui->SpeedButton1->setVisible(nfe);
    // The caption is the only record of the state: a click on "?" shows the memo and turns the
    // caption to "X", the next click hides it and turns it back. Changing either caption elsewhere
    // would break the toggle.
    kit::ui::onClicked(ui->SpeedButton1, this, [this] {
        const bool show = ui->SpeedButton1->text() == QLatin1String("?");
        ui->Memo2->setVisible(show);
        ui->SpeedButton1->setText(show ? QStringLiteral("X") : QStringLiteral("?"));
    });

    // No data link carries the radio buttons, so without this hook a save would leave out what the
    // user marked.
    core().fillBeforePost = [this](kit::db::DataSet& ds) {
        ds.setValue(QStringLiteral("PLCON"), markOf(ui->RadioButton1));
        ds.setValue(QStringLiteral("PLCONC"), markOf(ui->RadioButton3));
        ds.setValue(QStringLiteral("PLCONH"), markOf(ui->RadioButton5));
    };
    // A name another form has would make the sales form's look-up by name
    // give an order that form's code and marks; asked again inside the save
    // for a form of that name saved meanwhile on another seat.
    core().checkBeforeSave = [this] {
        if (!nameTaken(core().transaction()))
            return true;
        kit::ui::prompts().information(kFormaRepetida);
        return false;
    };
    // This hook returns nothing, so the refusal has to be thrown. It queries on the transaction it
    // is handed, the save's own.
    core().withinSave = [this](kit::db::Transaction& tr) {
        if (nameTaken(tr))
            throw kit::db::DbError(kFormaRepetida);
    };
    core().afterSave = [this] {
        audit(QStringLiteral(" - INCLUSÃO/ALTERAÇÃO NO CADASTRO DE FORMAS DE PAGAMENTO - DATA = "));
    };
    core().afterDelete = [this] { audit(QStringLiteral(" - EXCLUSÃO NO CADASTRO DE FORMAS DE PAGAMENTO - DATA = ")); };

    setupPattern({.code = ui->DBEdit1,
                  .first = ui->DBEdit2,
                  .editable = {ui->DBEdit2, ui->DBEdit3, ui->Panel2, ui->Panel3, ui->Panel4},
                  .blank = {ui->DBEdit1, ui->DBEdit2}});
    // The marks "A Vista:", "Cad.Ch." and "Ex.Fl.Cx." are no column's boxes:
    // they show the form made current by any road (a step, a search, a save,
    // a cancel, a delete), so a save writes the form's own marks unless the
    // user changes them; a new form starts with "Não" in all three.
    for (QRadioButton* no : {ui->RadioButton2, ui->RadioButton4, ui->RadioButton6})
        no->setChecked(true);
    declareUnbound(
        {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4, ui->RadioButton5, ui->RadioButton6},
        [this] { showMarks(); });
}

TF_Fpgto::~TF_Fpgto() = default;

// Checks one button of each pair and relies on Qt's radio buttons being exclusive within their
// parent to clear the other. Unchecking a button would not select its opposite, so both answers
// are set by checking.
void TF_Fpgto::showMarks()
{
    const kit::db::DataSet& q = query();
    auto set = [&](const char* column, QRadioButton* yes, QRadioButton* no) {
        const bool on = q.field(QLatin1String(column)).asString() == kMarked;
        (on ? yes : no)->setChecked(true);
    };
    set("PLCON", ui->RadioButton1, ui->RadioButton2);
    set("PLCONC", ui->RadioButton3, ui->RadioButton4);
    set("PLCONH", ui->RadioButton5, ui->RadioButton6);
}

// Reads the name and code from the record, not from the boxes. A null code means a form not yet
// numbered and is passed as none; form 4 saved under its unchanged name is no clash, since row 4
// is left out.
bool TF_Fpgto::nameTaken(kit::db::Transaction& tr)
{
    const kit::db::DataSet& q = query();
    const QVariant codigo = q.value(QStringLiteral("CODIGO"));
    return payFormNameTaken(tr, q.field(QStringLiteral("DESCRI")).asString(),
                            codigo.isNull() ? std::nullopt : std::optional<int>(codigo.toInt()));
}

bool TF_Fpgto::bt_excluirClick()
{
    // Without a current row there is no code to test, so the base class deals with the click.
    if (!query().isActive() || query().isEmpty())
        return RegisterForm::bt_excluirClick();
    // Taken before the delete and captured by value, so the test does not depend on which row is
    // current when it runs.
    const int codigo = query().field(QStringLiteral("CODIGO")).asInt();
    const bool done = core().excluiUnlessUsed([codigo](kit::db::Transaction& tr) { return payFormInUse(tr, codigo); },
                                              kFormaComMovimento);
    // The boxes are blanked whether or not the form was deleted; refreshed then receives the
    // outcome.
    blankBoxes();
    return refreshed(done);
}

// Appends today's date to the action, which is why the texts passed in end with "DATA = ".
void TF_Fpgto::audit(const QString& action)
{
    const registers::Context& c = context();
    shell::appendAuditEntry(c.database(), {c.userCode, c.userName}, kAuditArea,
                            action + kit::text::formatDate(QDate::currentDate()));
}

}  // namespace finance::payforms
