/*
 * Lists the measurement bookings of a period, prints them and sets or clears their printed mark.
 * Processing must come first: it turns the dates, ticked employees and radio buttons into a
 * filter, fills the grid's dataset, and keeps both the filter and the typed period. Printing takes
 * one snapshot of the listed rows, previews it as sheets or as a roll, marks those rows and
 * reloads them. The ordinary and street dialogs share all of this and differ by the agenda passed
 * to the base class.
 */
#include "operations/measurement/U_Impmed.h"

#include "ui_U_Impmed.h"

#include "operations/measurement/U_Medicao1.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <climits>

namespace operations::measurement {

namespace {

// Reads through a transaction of its own, separate from the one the bookings grid keeps. The code
// travels in UserRole, where chosenCode picks it up.
void fillEmployeeList(QListWidget* l, kit::db::Database& db, const QString& sector)
{
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, QStringLiteral("Select CODIGO, NOME from FUNCIONARIOS Where SETOR = :s order by NOME"));
    q.bind(QStringLiteral("s"), sector);
    for (q.open(); !q.eof(); q.next()) {
        auto* item = new QListWidgetItem(q.field(QStringLiteral("NOME")).asString(), l);
        item->setData(Qt::UserRole, q.field(QStringLiteral("CODIGO")).asInt());
    }
    // With a first row already current, ticking the box is enough to choose somebody.
    if (l->count() > 0)
        l->setCurrentRow(0);
}

// The code of the employee chosen in a ticked list; a ticked list with
// nobody in it selects no booking.
std::optional<int> chosenCode(const QCheckBox* box, const QListWidget* list)
{
    if (!box->isChecked())
        return std::nullopt;
    // INT_MIN keeps "ticked but nobody there" distinct from the nullopt of an unticked box. It
    // relies on no employee having that code.
    return list->currentItem() ? list->currentItem()->data(Qt::UserRole).toInt() : INT_MIN;
}

}  // namespace

ImpmedForm::ImpmedForm(Agenda a, QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Impmed>()),
      agenda_(a),
      ctx_(ctx),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    ui->setupUi(this);
    setWindowTitle(a == Agenda::Street ? QStringLiteral("Relação da Ordem de Medição (RUA)")
                                       : QStringLiteral("Relação da Ordem de Medição"));
    // The controls keep the names the handlers and the tests know them by.
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    RadioButton1 = ui->RadioButton1;
    RadioButton2 = ui->RadioButton2;
    RadioButton3 = ui->RadioButton3;
    RadioButton4 = ui->RadioButton4;
    RadioButton5 = ui->RadioButton5;
    CheckBox1 = ui->CheckBox1;
    CheckBox2 = ui->CheckBox2;
    EvDBGrid3D1 = ui->EvDBGrid3D1;
    EvDBGrid3D2 = ui->EvDBGrid3D2;
    EvDBGrid3D3 = ui->EvDBGrid3D3;
    BitBtn1 = ui->BitBtn1;
    BitBtn8 = ui->BitBtn8;
    BitBtn6 = ui->BitBtn6;
    // Sector 6 fills the list read as the measurer, sector 1 the one read as the seller.
    fillEmployeeList(EvDBGrid3D1, ctx_.database(), QStringLiteral("6"));
    fillEmployeeList(EvDBGrid3D2, ctx_.database(), QStringLiteral("1"));

    Qy_Agmed = new kit::db::DataSet(*tr_, this);
    auto* model = new kit::db::DataSetModel(Qy_Agmed, EvDBGrid3D3);
    model->setColumns({{QStringLiteral("IE"), QStringLiteral("IE"), 30, {}, Qt::AlignCenter, Qt::red, true},
                       {QStringLiteral("DTMARC"), QStringLiteral("PREVISÃO"), 90, QStringLiteral("dd/MM/yyyy")},
                       {QStringLiteral("NOMCLI"), QStringLiteral("CLIENTE"), 260},
                       {QStringLiteral("NOMEDI"), QStringLiteral("MEDIDOR"), 150},
                       {QStringLiteral("OBS"), QStringLiteral("OBS."), 200}});
    EvDBGrid3D3->setDataSetModel(model);

    kit::ui::onClicked(BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(BitBtn8, this, &ImpmedForm::BitBtn8Click);
    kit::ui::onClicked(BitBtn6, this, [this] { close(); });
    kit::ui::onEvent(EvDBGrid3D3, &QAbstractItemView::doubleClicked, this, [this] { EvDBGrid3D3DblClick(); });
    kit::ui::installEnterNavigation(this);
}

// Defined here because the unique_ptr members need the complete Ui::TF_Impmed and Transaction
// types, which the header only forward declares.
ImpmedForm::~ImpmedForm() = default;

// Both dates are parsed before anything is changed, so a refused one leaves the previous list, its
// filter and its period as they were.
bool ImpmedForm::BitBtn1Click()
{
    ListFilter f;
    for (kit::ui::DateEdit* box : {MaskEdit1, MaskEdit2}) {
        const std::optional<QDate> d = kit::text::parseDate(box->text());
        if (!d || !d->isValid()) {
            kit::ui::prompts().error(kit::text::notADate(box->text()));
            return false;
        }
        (box == MaskEdit1 ? f.from : f.to) = *d;
    }
    f.measurer = chosenCode(CheckBox1, EvDBGrid3D1);
    f.seller = chosenCode(CheckBox2, EvDBGrid3D2);
    // RadioButton3 needs no test: whatever is neither of the first two counts as All.
    f.printed = RadioButton1->isChecked()   ? PrintedFilter::NotPrinted
                : RadioButton2->isChecked() ? PrintedFilter::Printed
                                            : PrintedFilter::All;
    // A filter left by reloadListed admits only the codes listed back then, and would hide new
    // bookings from this selection.
    Qy_Agmed->setFilter(nullptr);
    selectBookings(*Qy_Agmed, agenda_, f);
    last_ = f;
    // The sheets name the period of the bookings listed, as typed now.
    run_.start();
    run_.setPeriod(f.from, f.to);
    run_.set(QStringLiteral("de"), MaskEdit1->text());
    run_.set(QStringLiteral("ate"), MaskEdit2->text());
    Qy_Agmed->last();
    return true;
}

// The period comes from run_ and not from the date boxes, so dates edited after processing don't
// relabel the bookings still listed.
SheetData ImpmedForm::sheetData() const
{
    SheetData d;
    d.bookings = kit::report::rowsOf(*Qy_Agmed);
    d.from = run_.text(QStringLiteral("de"));
    d.to = run_.text(QStringLiteral("ate"));
    d.companyName = ctx_.companyName;
    d.logo = companyLogo(ctx_.database());
    // The set asks for each profile once: bookings with CODPER 7, 7, null and 12 lead to two
    // queries.
    QSet<int> codes;
    for (const QVariantMap& b : d.bookings)
        if (!b.value(QStringLiteral("CODPER")).isNull())
            codes.insert(b.value(QStringLiteral("CODPER")).toInt());
    kit::db::Transaction tr(ctx_.database());
    for (int c : codes) {
        const QVariant img =
            kit::db::scalar(tr, QStringLiteral("select IMAGEM from PRODUTOS where LINHA = '3' and CODIGO = :c"),
                            {{QStringLiteral("c"), c}});
        // A code without a drawing gets no entry in the hash, rather than an empty one.
        if (!img.isNull())
            d.profiles.insert(c, img.toByteArray());
    }
    return d;
}

void ImpmedForm::BitBtn8Click()
{
    if (!Qy_Agmed->isActive() || Qy_Agmed->isEmpty()) {
        kit::ui::prompts().information(kNothingToPrint);
        return;
    }
    // Taken once, before any preview, so every layout shows the same rows and the marks go to
    // exactly those.
    const SheetData printed = sheetData();
    if (RadioButton4->isChecked()) {
        for (const QString& name : sheetLayouts(ctx_, agenda_)) {
            MeasurementSheet sheet(name, printed);
            kit::report::preview(sheet, this);
        }
    } else {
        MeasurementRoll roll(agenda_ == Agenda::Street, printed);
        kit::report::preview(roll, this);
    }
    // Whether printed or only looked at, every listed booking counts as printed.
    QList<int> codes;
    for (const QVariantMap& b : printed.bookings)
        codes << b.value(QStringLiteral("CODIGO")).toInt();
    markPrinted(ctx_.database(), agenda_, codes);
    reloadListed();
}

// Right after printing, a NotPrinted filter would drop the very rows just marked. The query is
// therefore widened to All and narrowed again by code: with 10 and 12 listed and 11 printed
// earlier, it brings back all three and the filter hides 11.
void ImpmedForm::reloadListed()
{
    // The same bookings stay listed, showing their marks, until the next
    // "Processar".
    QSet<int> listed;
    for (int r = 0; r < Qy_Agmed->recordCount(); ++r)
        listed.insert(Qy_Agmed->fieldAt(r, QStringLiteral("CODIGO")).asInt());
    // Read before the new selection, which may move the cursor.
    const int row = Qy_Agmed->recNo();
    ListFilter all = last_;
    all.printed = PrintedFilter::All;
    selectBookings(*Qy_Agmed, agenda_, all);
    // The set is captured by value because the dataset keeps the predicate after this method
    // returns.
    Qy_Agmed->setFilter([listed](const kit::db::DataSet& ds, int raw) {
        return listed.contains(ds.rawValue(raw, QStringLiteral("CODIGO")).toInt());
    });
    // Keeps the cursor in range if rows have gone: row 4 with 3 records left becomes 2, and an
    // empty list gives 0.
    Qy_Agmed->moveTo(std::max(0, std::min(row, Qy_Agmed->recordCount() - 1)));
}

void ImpmedForm::EvDBGrid3D3DblClick()
{
    if (!Qy_Agmed->isActive() || Qy_Agmed->isEmpty())
        return;
    // Only the current row loses its mark; the reload then keeps it listed whatever printed choice
    // was processed.
    unmarkPrinted(ctx_.database(), agenda_, Qy_Agmed->field(QStringLiteral("CODIGO")).asInt());
    reloadListed();
}

TF_Impmed::TF_Impmed(QWidget* parent, const registers::Context& ctx) : ImpmedForm(Agenda::Ordinary, parent, ctx)
{
    setObjectName(QStringLiteral("TF_Impmed"));
}

TF_Impmedr::TF_Impmedr(QWidget* parent, const registers::Context& ctx) : ImpmedForm(Agenda::Street, parent, ctx)
{
    setObjectName(QStringLiteral("TF_Impmedr"));
}

}  // namespace operations::measurement
