/*
 * Lists receipts in a grid and filters them as the user types. Both search boxes go through
 * list(), which rebuilds the query with one condition, so the filter last typed replaces the other
 * and the two never combine. The caller reads the result from chosen() after the dialog closes; it
 * depends on the cursor alone, not on how the dialog was left.
 */
#include "finance/receipts/U_Pesqrec.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Pesqrec.h"

namespace finance::receipts {

namespace {
const QString kNenhumRegistro = QStringLiteral("Nenhum registro encontrado!");
}  // namespace

TF_Pesqrec::TF_Pesqrec(kit::db::Database& db, QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TF_Pesqrec>())
{
    ui->setupUi(this);
    tr_ = std::make_unique<kit::db::Transaction>(db);
    Qy_Recibo_ = std::make_unique<kit::db::DataSet>(*tr_);
    auto* model = new kit::db::DataSetModel(Qy_Recibo_.get(), this);
    model->setColumns({{QStringLiteral("NUMERO"), QStringLiteral("NÚMERO"), 70},
                       {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 220},
                       {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                       {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, QStringLiteral("###,###,##0.00")},
                       {QStringLiteral("HISTORICO"), QStringLiteral("HISTÓRICO"), 260}});
    ui->DBGrid1->setDataSetModel(model);
    kit::ui::installEnterNavigation(this);
    // textEdited fires for the user's typing only, so setting a box from code starts no search.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textEdited, this, [this] { Edit2Change(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { accept(); });
    list({}, {});
}

TF_Pesqrec::~TF_Pesqrec() = default;

// The number is matched as text, anywhere in it ("1" finds 1, 10, 21...).
void TF_Pesqrec::Edit1Change()
{
    list(QStringLiteral("WHERE cast(NUMERO as varchar(11)) LIKE :N "), ui->Edit1->text());
}

void TF_Pesqrec::Edit2Change()
{
    // The name is upper-cased here and the typed text in list(), so case does not matter.
    list(QStringLiteral("WHERE UPPER(CLIENTE) LIKE :N "), ui->Edit2->text());
}

// `where` is joined to the statement as it stands, so it must end in a space and name the
// parameter :N. What the user typed is only bound, never joined.
void TF_Pesqrec::list(const QString& where, const QString& typed)
{
    Qy_Recibo_->close();
    Qy_Recibo_->setSql(QStringLiteral("SELECT * FROM RECIBO ") + where + QStringLiteral("Order By Numero"));
    // "sil" is searched as "%SIL%"; an emptied box gives "%%", which matches every value that is
    // not null.
    if (!where.isEmpty())
        Qy_Recibo_->bind(QStringLiteral("N"), QString(u'%' + typed.toUpper() + u'%'));
    Qy_Recibo_->open();
    if (Qy_Recibo_->isEmpty()) {
        // The unfiltered list of an empty table stays silent; only a search that finds nothing is
        // reported.
        if (!where.isEmpty())
            kit::ui::prompts().information(kNenhumRegistro);
        return;
    }
    // The order is ascending, so this is the highest number, and it is what chosen() returns if
    // the user just closes the dialog.
    Qy_Recibo_->last();
}

std::optional<int> TF_Pesqrec::chosen() const
{
    // field() is read only when the list is open, has rows and stands on one of them.
    if (!Qy_Recibo_->isActive() || Qy_Recibo_->isEmpty() || Qy_Recibo_->recNo() < 0)
        return std::nullopt;
    return Qy_Recibo_->field(QStringLiteral("NUMERO")).asInt();
}

}  // namespace finance::receipts
