/*
 * Runs the SERVICO register, adding its own rules to the common register form. The constructor
 * binds the boxes and grid and hangs hooks on the core: one checks the index before a save, the
 * others write the history inside the save and the delete. Apart from that cycle, two buttons and
 * a double click on the grid change single fields of the current group through quickChange(). The
 * remaining button previews a report over the register's own query.
 */
#include "registers/catalogue/U_Servico.h"

#include "ui_U_Servico.h"

#include "registers/catalogue/ServiceRules.h"
#include "registers/listings/U_Relserv.h"
#include "registers/pattern/History.h"

#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Prompts.h"

namespace registers {

namespace {

// The firm whose service groups carry a collection code of their own.
const QString kCodColFirm = QStringLiteral("90.000.001/0001-01");

}  // namespace

RegisterSpec TF_Servico::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("SERVICO");
    s.listSql = QStringLiteral("select * from Servico Order By DESCRICAO");
    s.generator = QStringLiteral("GEN_SERVICO_ID");
    s.rights = {9, 15, 21};
    s.alterByState = true;
    return s;
}

TF_Servico::TF_Servico(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Servico>())
{
    ui->setupUi(this);
    // Each box is paired with its field; a new box needs a line here to be bound.
    const std::pair<QWidget*, const char*> boxes[] = {
        {ui->DBEdit1, "CODIGO"},  {ui->DBEdit2, "DESCRICAO"}, {ui->DBEdit3, "UM"},          {ui->DBEdit4, "INDICE"},
        {ui->DBEdit5, "OP"},      {ui->DBEdit6, "Q_MIN"},     {ui->DBEdit7, "Q_MAX"},       {ui->DBEdit8, "DESC_FRETE"},
        {ui->DBEdit9, "PERDA"},   {ui->DBEdit10, "IFP"},      {ui->DBEdit11, "TEMPO_PROD"}, {ui->DBEdit12, "QTDE_FUN"},
        {ui->DBEdit13, "CODCOL"}, {ui->DBEdit14, "BNTO"}};
    for (const auto& [box, field] : boxes)
        link().bind(box, QLatin1String(field));

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QString two = QStringLiteral("##########,0.00");
    const QString three = QStringLiteral("#########,0.000");
    showInGrid(ui->DBGrid1, {{"ATIVO", "DESATIVADO", 80},
                             {"CODIGO", "CODIGO", 60},
                             {"DESCRICAO", "DESCRICAO", 240},
                             {"Q_MIN", "ALT. MIN.", 70, three, right},
                             {"Q_MAX", "ATL. MAX.", 70, three, right},
                             {"UM", "UM", 40},
                             {"INDICE", "INDICE", 60, {}, right},
                             {"BNTO", "BNTO", 70, QStringLiteral("########,0.00"), right},
                             {"DESC_FRETE", "DESC/FRETE", 75, QStringLiteral("###########,0.00"), right},
                             {"OP", "OP", 30},
                             {"PERDA", "PERDA", 55, {}, right},
                             {"IFP", "IFP", 55, two, right},
                             {"TEMPO_PROD", "T.P.(Min)", 60, {}, right},
                             {"QTDE_FUN", "QT.FUN.", 55, {}, right},
                             {"CHAVE", "TITULO", 50},
                             {"CODCOL", "CODCOL", 55, {}, right}});
    useNavigator(ui->DBNavigator1);

    // The collection code belongs to one firm only.
    const bool codCol = context().companyIs(kCodColFirm);
    // Box and label are hidden together for other firms, though the box stays bound and the grid
    // still has its CODCOL column.
    ui->DBEdit13->setVisible(codCol);
    ui->Label_CodCol->setVisible(codCol);

    RegisterCore& reg = core();
    // A linear-metre group without an index cannot be priced.
    reg.checkBeforeSave = [this, &reg] {
        // Judges what the boxes show, as nothing has been posted yet. "ML" with index 0 shows the
        // message and returns false, which refuses the save; the exempt firm passes.
        if (servicoIndexAccepted(ui->DBEdit3->text(), ui->DBEdit4->value(), reg.context().companyCnpj))
            return true;
        kit::ui::prompts().information(kIndiceML);
        return false;
    };
    // The history goes through the transaction of the save, so the two are kept or undone
    // together.
    reg.withinSave = [&reg](kit::db::Transaction& tr) {
        // The text is made from the fields of the query, not from the boxes.
        const auto& q = reg.query();
        const QString text = servicoSavedText(reg.cadastroModo, q.field(QStringLiteral("CODIGO")).asString(),
                                              q.field(QStringLiteral("DESCRICAO")).asString());
        // An empty text means there is nothing to tell, and no history line is written.
        if (!text.isEmpty())
            writeHistory(tr, reg.context(), kHistServicos, text);
    };
    // The deleted group is told by what its code and index boxes show.
    reg.withinDelete = [this, &reg](kit::db::Transaction& tr) {
        // The boxes must be read here, inside the delete, because the pattern blanks the code box
        // on a delete.
        writeHistory(tr, reg.context(), kHistServicos, servicoDeletedText(ui->DBEdit1->text(), ui->DBEdit4->text()));
    };

    kit::ui::onClicked(ui->Button1, this, &TF_Servico::Button1Click);
    kit::ui::onClicked(ui->Button2, this, &TF_Servico::Button2Click);
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, &TF_Servico::DBGrid1DblClick);
    kit::ui::onClicked(ui->SpeedButton1, this, &TF_Servico::SpeedButton1Click);

    // A save, a cancel and a delete blank the code box; a search both.
    setupPattern({.code = ui->DBEdit1,
                  .first = ui->DBEdit2,
                  .editable = {ui->DBEdit2},
                  .blank = {ui->DBEdit1},
                  .searchBlank = QList<QWidget*>{ui->DBEdit1, ui->DBEdit2}});
}

TF_Servico::~TF_Servico() = default;

// The one-click marks change a group without a question and without a right
// of their own: whoever may open the register may use them.
void TF_Servico::Button1Click()
{
    // The value is taken from the box once and copied into the change.
    const double perda = ui->RealEdit1->value();
    // Moves to the next group only if the change went through, so repeated clicks give the same
    // value to one group after another.
    if (core().quickChange(TagNone, [perda](kit::db::DataSet& ds) { ds.setValue(QStringLiteral("PERDA"), perda); }))
        query().next();
}

void TF_Servico::Button2Click()
{
    core().quickChange(TagNone, [](kit::db::DataSet& ds) {
        const bool marked = ds.field(QStringLiteral("CHAVE")).asString() == QLatin1String("X");
        // Switches between "X" and null: a marked group loses its mark, and one with null or any
        // other value gets "X".
        ds.setValue(QStringLiteral("CHAVE"), marked ? QVariant() : QVariant(QStringLiteral("X")));
    });
}

void TF_Servico::DBGrid1DblClick()
{
    core().quickChange(TagNone, [](kit::db::DataSet& ds) {
        const bool empty = ds.field(QStringLiteral("ATIVO")).asString().isEmpty();
        // Despite the field's name, "X" here stands under the grid heading DESATIVADO. An empty
        // field becomes "X", and any text at all goes back to null, unlike CHAVE, where only "X"
        // is cleared.
        ds.setValue(QStringLiteral("ATIVO"), empty ? QVariant(QStringLiteral("X")) : QVariant());
    });
}

void TF_Servico::SpeedButton1Click()
{
    // The report reads the register's own query, not a fresh one. It is a local object, so the
    // preview must be done with it on return.
    TF_Relserv report(query());
    kit::report::preview(report, this);
}

}  // namespace registers
