#include "operations/installation/U_Cpinst.h"

#include "ui_U_Cpinst.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

#include <QLabel>
#include <QLineEdit>

namespace operations::installation {

using kit::ui::prompts;

registers::RegisterSpec TF_Cpinst::registerSpec()
{
    registers::RegisterSpec s;
    s.table = QStringLiteral("CPINST");
    s.listSql = QStringLiteral("select * from CPINST where PEDIDO = :pedido order by CODIGO");
    s.generator = QStringLiteral("GEN_CPINST_ID");
    s.rights = {8, 14, 20};
    s.listOpenAtStart = false;
    return s;
}

TF_Cpinst::TF_Cpinst(QWidget* parent, const registers::Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Cpinst>())
{
    ui->setupUi(this);
    Edit1 = ui->Edit1;
    Label4 = ui->Label4;
    query().bind(QStringLiteral("pedido"), 0);
    link().bind(ui->DBEdit1, QStringLiteral("CODIGO"));
    link().bind(ui->DBEdit2, QStringLiteral("DESCRI"));
    showInGrid(ui->DBGrid1, {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                             {QStringLiteral("PEDIDO"), QStringLiteral("PEDIDO"), 70},
                             {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 260}});
    useNavigator(ui->DBNavigator1);

    registers::RegisterCore& reg = core();
    // A complement belongs to the order typed in "PEDIDO:" when it is saved.
    reg.checkBeforeSave = [this] {
        if (kit::text::parseInt(Edit1->text().trimmed()))
            return true;
        prompts().information(QStringLiteral("Informe o número do pedido."));
        return false;
    };
    reg.fillBeforePost = [this](kit::db::DataSet& ds) {
        ds.setValue(QStringLiteral("PEDIDO"), *kit::text::parseInt(Edit1->text().trimmed()));
    };
    // After a save the list is browsed again: Alterar and Excluir answer.
    // Saved for another order than the one listed (the order typed during
    // the edit), the list turns to that order, on the row saved: the rows
    // shown beside it are then the order's in "PEDIDO:", whose number the
    // next save writes.
    reg.afterSave = [this, &reg] {
        reg.setAlterEnabled(true);
        kit::db::DataSet& q = query();
        const int saved = q.value(QStringLiteral("PEDIDO")).toInt();
        if (saved == q.param(QStringLiteral("pedido")).toInt())
            return;
        const QVariant code = q.value(QStringLiteral("CODIGO"));
        listComplements(saved);
        q.locate(QStringLiteral("CODIGO"), code);
    };
    kit::ui::onExit(Edit1, this, &TF_Cpinst::Edit1Exit);
    setupPattern({.code = ui->DBEdit1, .first = ui->DBEdit2, .editable = {ui->DBEdit2}, .blank = {}});
}

TF_Cpinst::~TF_Cpinst() = default;

void TF_Cpinst::listComplements(int order)
{
    kit::db::DataSet& q = query();
    q.close();
    q.bind(QStringLiteral("pedido"), order);
    q.open();
    core().setAlterEnabled(!q.isEmpty());
}

bool TF_Cpinst::bt_incluiClick()
{
    // The list opens on the order typed (none: an empty list).
    if (!query().isActive())
        listComplements(kit::text::parseInt(Edit1->text().trimmed()).value_or(0));
    return RegisterForm::bt_incluiClick();
}

bool TF_Cpinst::bt_cancelaClick()
{
    if (!RegisterForm::bt_cancelaClick())
        return false;
    // "PEDIDO:" changed while a complement was typed names the order looked
    // up and told then, but its list was not opened over the edit: once the
    // edit is thrown away the list turns to that order, as leaving the box
    // does, so the rows beside the number are the ones the next save writes
    // it into. "Cancela" takes no focus, so the box may never have been left:
    // then the order is looked up and told here as leaving it does; one told
    // when the box was left is not told again. "Alterar" and "Excluir" stay
    // off, as after every cancel.
    const QString typed = Edit1->text().trimmed();
    const std::optional<int> order = kit::text::parseInt(typed);
    kit::db::DataSet& q = query();
    if (order && q.isActive() && *order != q.param(QStringLiteral("pedido")).toInt()) {
        if (typed == toldOrder_)
            listComplements(*order);
        else
            Edit1Exit();
        core().setAlterEnabled(false);
    }
    return true;
}

void TF_Cpinst::Edit1Exit()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        return;
    toldOrder_ = text;
    // The client shown is the order's typed now: none until it is found.
    Label4->clear();
    const std::optional<int> order = kit::text::parseInt(text);
    if (!order) {
        prompts().information(kNoSuchOrder);
        return;
    }
    // "PEDIDO:" is what the save writes: while a complement is typed the
    // order is still looked up and told, but the list holding the typed
    // complement is not opened again.
    if (!query().isEditing())
        listComplements(*order);
    kit::db::Transaction tr(context().database());
    kit::db::Query head(tr, QStringLiteral("select CODIGO, NOMCLI from MOVIMENTO where CODIGO = :c and TIPO = '2'"));
    head.bind(QStringLiteral("c"), *order);
    head.open();
    if (head.eof()) {
        prompts().information(kNoSuchOrder);
        return;
    }
    Label4->setText(head.field(QStringLiteral("CODIGO")).asString() + QStringLiteral(" - ") +
                    head.field(QStringLiteral("NOMCLI")).asString());
    head.close();
    if (kit::db::scalar(tr, QStringLiteral("select count(*) from MOVIMENTO1 where N_VENDAS = :c and TIPO_ITEM = '4'"),
                        {{QStringLiteral("c"), *order}})
            .toInt() == 0)
        prompts().information(kOrderWithoutInstallation);
}

}  // namespace operations::installation
