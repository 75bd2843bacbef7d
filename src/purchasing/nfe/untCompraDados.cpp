/*
 * Shows one purchase for entry, editing or viewing and turns the typed fields back into a column
 * map for saving. load fills the widgets and keeps the complete row in row_; typedValues starts
 * from that copy, overlays what was typed and stops at the first invalid field. btnSalvarClick
 * sends the result through PurchaseRecord for a stored purchase or through savePurchase for a new
 * one. The fields are found by name, built from the column names in shown(), so that table, the
 * form's widget names and COMPRA's columns must agree.
 */
#include "purchasing/nfe/untCompraDados.h"

#include "purchasing/nfe/PurchaseRegister.h"

#include "ui_untCompraDados.h"

#include "registers/suppliers/untPesqFornecedor.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

namespace purchasing::nfe {

namespace {

// Decides how a column is displayed and parsed: Text is taken as typed, Number is a decimal shown
// with two places, Whole must fit an int, and Day uses a DateEdit.
enum class Kind { Text, Number, Whole, Day };

// Each entry needs a widget "edt" plus the column name, a DateEdit for Day and a QLineEdit
// otherwise, and the other kinds also a label "lbl" plus the name for the warning. The lookups are
// used without a null test, so an entry without its widget would crash. The order here is the
// order in which fields are validated.
const QVector<std::pair<QString, Kind>>& shown()
{
    static const QVector<std::pair<QString, Kind>> f{{"COMDATALANC", Kind::Day},
                                                     {"COMDOCUMENTO", Kind::Text},
                                                     {"COMDATAEMISSAONFE", Kind::Day},
                                                     {"COMNOTAVALORICMS", Kind::Number},
                                                     {"COMNOTAVALORICMSST", Kind::Number},
                                                     {"COMNOTADESC", Kind::Number},
                                                     {"COMNOTASEGURO", Kind::Number},
                                                     {"COMNOTAFRETE", Kind::Number},
                                                     {"COMNOTATOTALNFE", Kind::Number},
                                                     {"COMNOTABASEICMS", Kind::Number},
                                                     {"COMNOTABASEICMSST", Kind::Number},
                                                     {"COMNOTAIPI", Kind::Number},
                                                     {"COMEMITENTENOME", Kind::Text},
                                                     {"COMEMITENTEFANTASIA", Kind::Text},
                                                     {"COMEMITENTEENDERECO", Kind::Text},
                                                     {"COMEMITENTECOMPL", Kind::Text},
                                                     {"COMEMITENTENUMERO", Kind::Text},
                                                     {"COMEMITENTECEP", Kind::Text},
                                                     {"COMEMITENTEBAIRRO", Kind::Text},
                                                     {"COMEMITENTEMUNICIPIO", Kind::Text},
                                                     {"COMEMITENTEUF", Kind::Text},
                                                     {"COMEMITENTECODMUNICIPIO", Kind::Text},
                                                     {"COMPROTOCOLOAUTORIZANFE", Kind::Text},
                                                     {"COMNATOPERNFE", Kind::Text},
                                                     {"COMMODELONFE", Kind::Whole},
                                                     {"COMSERIENFE", Kind::Whole},
                                                     {"COMCHAVENFE", Kind::Text},
                                                     {"COMCHAVENFEDV", Kind::Whole}};
    return f;
}

}  // namespace

TfrmCompraDados::TfrmCompraDados(Context ctx, std::optional<int> codigo, bool editable, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmCompraDados>()), ctx_(std::move(ctx)), codigo_(codigo)
{
    ui->setupUi(this);
    // Must come before load(), which selects the stored type by finding its text among these
    // items.
    ui->cmbCOMTIPONFE->addItems({QStringLiteral("0"), QStringLiteral("1")});
    ui->cmbCOMTIPONFE->setCurrentIndex(-1);
    load();
    // Disabling the group locks the fields inside it in one step; the save button has to be
    // disabled separately.
    ui->grDados->setEnabled(editable);
    ui->btnSalvar->setEnabled(editable);
    kit::ui::installEnterNavigation(this);
    kit::ui::onClicked(ui->btnFornecedorPesq, this, [this] { btnFornecedorPesqClick(); });
    // activated fires on the user's own choice and not on setCurrentIndex, so load() does not set
    // off this handler.
    kit::ui::onEvent(ui->cmbCOMTIPONFE, &QComboBox::activated, this, [this] { tipoChanged(); });
    kit::ui::onClicked(ui->btnSalvar, this, [this] { btnSalvarClick(); });
    kit::ui::onClicked(ui->btnCancelar, this, [this] { reject(); });
    if (editable)
        ui->edtCOMDOCUMENTO->setFocus();
}

TfrmCompraDados::~TfrmCompraDados() = default;

void TfrmCompraDados::load()
{
    kit::db::Transaction tr(ctx_.database());
    tr.start();
    kit::db::Query f(tr, QStringLiteral("select CODIGO, DESCRI from TABDESH order by DESCRI"));
    for (f.open(); !f.eof(); f.next()) {
        // formas_ runs parallel to the combo: the entry at position i has its code at formas_[i].
        // Both must be filled in the same loop, or the saved code would belong to another
        // description.
        formas_ << f.field(QStringLiteral("CODIGO")).value().toInt();
        ui->cmbFPGCODIGO->addItem(f.field(QStringLiteral("DESCRI")).asString());
    }
    ui->cmbFPGCODIGO->setCurrentIndex(-1);
    // A new purchase stops here, with the payment options loaded but row_ empty and record_ unset;
    // btnSalvarClick relies on that to tell the two cases apart.
    if (!codigo_)
        return;
    // Created before the row is looked up for display. If the purchase has gone meanwhile, record_
    // still exists, so a save is refused instead of inserting a new row.
    record_ = std::make_unique<PurchaseRecord>(ctx_.database(), *codigo_);
    // The left join keeps a purchase that has no supplier; RAZAO is then null and the name label
    // stays blank.
    kit::db::Query q(tr, QStringLiteral("select c.*, f.RAZAO from COMPRA c left join FORNECEDORES f on "
                                        "f.CODIGO = c.FORCODIGO where c.COMCODIGO = :c"));
    q.bind(QStringLiteral("c"), *codigo_).open();
    if (q.eof())
        return;
    // Copies the whole row, including columns that have no field on the form. RAZAO comes along
    // too and does no harm, as saving picks out just the editable columns.
    for (int i = 0; i < q.fieldCount(); ++i)
        row_.insert(q.fieldName(i), q.field(i).value());
    ui->lblCOMCODIGO->setText(QString::number(*codigo_));
    for (const auto& [column, kind] : shown()) {
        const QVariant v = row_.value(column);
        if (kind == Kind::Day) {
            findChild<kit::ui::DateEdit*>(QStringLiteral("edt") + column)->setDate(v.toDate());
            continue;
        }
        auto* e = findChild<QLineEdit*>(QStringLiteral("edt") + column);
        // Null is shown as an empty field and not as 0, so that typedValues can turn it back into
        // null.
        e->setText(v.isNull()             ? QString()
                   : kind == Kind::Number ? kit::text::formatFloat(QStringLiteral("0.00"), v.toDouble())
                                          : v.toString());
    }
    if (!row_.value(QStringLiteral("FORCODIGO")).isNull())
        ui->edtFORCODIGO->setText(row_.value(QStringLiteral("FORCODIGO")).toString());
    ui->lblFornecedorNome->setText(row_.value(QStringLiteral("RAZAO")).toString());
    // Translates the code into a position: with formas_ holding 7, 3 and 9, a stored 3 selects
    // index 1. A code no longer in the table gives -1, which leaves the combo without a selection.
    ui->cmbFPGCODIGO->setCurrentIndex(formas_.indexOf(row_.value(QStringLiteral("FPGCODIGO")).toInt()));
    const QVariant tipo = row_.value(QStringLiteral("COMTIPONFE"));
    // A null type has to be told apart from "0", which is a real choice.
    ui->cmbCOMTIPONFE->setCurrentIndex(tipo.isNull() ? -1 : ui->cmbCOMTIPONFE->findText(tipo.toString()));
}

void TfrmCompraDados::btnFornecedorPesqClick()
{
    // closing the search without a choice keeps the supplier shown
    if (const std::optional<shell::SupplierChoice> c = registers::pesquisaFornecedor(this)) {
        ui->edtFORCODIGO->setText(QString::number(c->codigo));
        ui->lblFornecedorNome->setText(c->razao);
    }
}

void TfrmCompraDados::tipoChanged()
{
    ui->txtTipoNFe->setText(ui->cmbCOMTIPONFE->currentText() == QLatin1String("0") ? QStringLiteral("Entrada")
                                                                                   : QStringLiteral("Saída"));
}

std::optional<QVariantMap> TfrmCompraDados::typedValues()
{
    // Starting from the loaded row carries columns without a field, such as COMNUMERONFE or
    // PESDOCUMENTO, through unchanged. Without this a save would blank them. For a new purchase
    // row_ is empty, so they have no value.
    QVariantMap v = row_;
    for (const auto& [column, kind] : shown()) {
        auto* label = findChild<QLabel*>(QStringLiteral("lbl") + column);
        if (kind == Kind::Day) {
            auto* d = findChild<kit::ui::DateEdit*>(QStringLiteral("edt") + column);
            // An emptied date is stored as null and is not an error; anything else must parse as a
            // real date.
            if (d->isEmpty()) {
                v.insert(column, QVariant());
                continue;
            }
            const std::optional<QDate> day = kit::text::parseDate(d->text());
            if (!day || !day->isValid()) {
                kit::ui::prompts().warning(kit::text::notADate(d->text().trimmed()));
                d->setFocus();
                return std::nullopt;
            }
            // Stored as a date and time at midnight.
            v.insert(column, QDateTime(*day, QTime(0, 0)));
            continue;
        }
        auto* e = findChild<QLineEdit*>(QStringLiteral("edt") + column);
        const QString t = e->text().trimmed();
        // Blank means null for every kind that uses a line edit, so an emptied amount is not saved
        // as 0.
        if (kind == Kind::Text || t.isEmpty()) {
            v.insert(column, t.isEmpty() ? QVariant() : QVariant(t));
            continue;
        }
        bool ok = false;
        QVariant n;
        if (kind == Kind::Whole) {
            // Refuses decimals and values beyond an int: "55" passes, while "5.5" does not.
            n = t.toInt(&ok);
        } else if (const std::optional<double> d = kit::text::parseFloat(t)) {
            n = *d;
            ok = true;
        }
        // Warns with the field's own label, moves the focus there and gives up the whole save, so
        // no partial map reaches the database.
        if (!ok) {
            kit::ui::prompts().warning(QStringLiteral("Valor inválido em \"") + label->text() + QStringLiteral("\"."));
            e->setFocus();
            return std::nullopt;
        }
        v.insert(column, n);
    }
    const QString forn = ui->edtFORCODIGO->text().trimmed();
    v.insert(QStringLiteral("FORCODIGO"), forn.isEmpty() ? QVariant() : QVariant(forn.toInt()));
    const int fpg = ui->cmbFPGCODIGO->currentIndex();
    // The reverse of the lookup in load(): the position in the combo leads back to the code, and
    // -1 becomes null.
    v.insert(QStringLiteral("FPGCODIGO"), fpg < 0 ? QVariant() : QVariant(formas_.at(fpg)));
    v.insert(QStringLiteral("COMTIPONFE"),
             ui->cmbCOMTIPONFE->currentIndex() < 0 ? QVariant() : QVariant(ui->cmbCOMTIPONFE->currentText().toInt()));
    return v;
}

bool TfrmCompraDados::btnSalvarClick()
{
    // The user has already been warned when this is empty, so the dialog simply stays open.
    const std::optional<QVariantMap> v = typedValues();
    if (!v)
        return false;
    // load() creates record_ whenever a key was given, so the other branch runs with an empty
    // codigo_ and inserts; the new key is then kept in codigo_.
    if (record_)
        record_->save(ctx_.userCode, *v);
    else
        codigo_ = savePurchase(ctx_.database(), ctx_.userCode, codigo_, *v);
    // Reached only when the save returned normally. An exception passes through, leaving the
    // dialog unaccepted and the typed values in place.
    accept();
    return true;
}

}  // namespace purchasing::nfe
