/*
 * Turns the choices on the price list form into one stored filter and prints the chosen model with
 * it. Clicks on a kind or a list, and Escape in a list, end in rebuild(), the one place that
 * writes selection_. The sort buttons are not connected to anything here, so a new sort order
 * waits for the next rebuild, while the model and the column boxes are read at the moment of
 * printing. At most one of the three lists holds a choice at a time.
 */
#include "purchasing/prices/U_Precos.h"

#include "ui_U_Precos.h"

#include "registers/products/ProductPictures.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"

#include <QKeyEvent>

namespace purchasing::prices {

namespace {

// Appends the first column of the query to the box. Qt selects the first item added to an empty
// combo box, so the index goes back to -1 afterwards to start with no choice.
void fill(kit::db::Database& db, QComboBox* box, const QString& sql)
{
    kit::db::Transaction tr(db);
    tr.start();
    kit::db::Query q(tr, sql);
    for (q.open(); !q.eof(); q.next())
        box->addItem(q.field(0).asString());
    box->setCurrentIndex(-1);
}

}  // namespace

TF_Precos::TF_Precos(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Precos>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    fill(ctx_.database(), ui->DBLookupComboBox1, QStringLiteral("select DESCRICAO from GRUPOS order by DESCRICAO"));
    fill(ctx_.database(), ui->DBLookupComboBox2, QStringLiteral("select RAZAO from FORNECEDORES order by RAZAO"));
    fill(ctx_.database(), ui->DBLookupComboBox3, QStringLiteral("select DESCRICAO from MARCAS order by DESCRICAO"));
    // These numbers must agree with kind(), which reads the same buttons again in rebuild().
    const std::pair<QRadioButton*, int> kinds[] = {{ui->RadioButton3, 1},
                                                   {ui->RadioButton4, 2},
                                                   {ui->RadioButton5, 3},
                                                   {ui->RadioButton15, 4},
                                                   {ui->RadioButton14, 0}};
    // The init capture copies the number: a structured binding cannot be captured by its plain
    // name in C++17.
    for (auto [r, k] : kinds)
        kit::ui::onClicked(r, this, [this, k = k] { kindClicked(k); });
    // QComboBox emits activated for a choice by the user only, so the setCurrentIndex(-1) calls in
    // the handlers do not call listClicked again.
    for (QComboBox* box : {ui->DBLookupComboBox1, ui->DBLookupComboBox2, ui->DBLookupComboBox3}) {
        kit::ui::onEvent(box, &QComboBox::activated, this, [this, box] { listClicked(box); });
        box->installEventFilter(this);
    }
    for (QRadioButton* r :
         {ui->RadioButton10, ui->RadioButton11, ui->RadioButton12, ui->RadioButton13, ui->RadioButton16})
        kit::ui::onClicked(r, this, [this] { modelClicked(); });
    kit::ui::onClicked(ui->SpeedButton5, this, [this] { SpeedButton5Click(); });
    kit::ui::onClicked(ui->SpeedButton4, this, [this] { close(); });
    // Runs last, so that selection_ matches the buttons as the form sets them before anything is
    // clicked.
    rebuild();
}

TF_Precos::~TF_Precos() = default;

int TF_Precos::kind() const
{
    return ui->RadioButton3->isChecked()    ? 1
           : ui->RadioButton4->isChecked()  ? 2
           : ui->RadioButton5->isChecked()  ? 3
           : ui->RadioButton15->isChecked() ? 4
                                            : 0;
}

// Called without arguments it drops the list filter and keeps the kind, which is read afresh from
// the buttons each time.
void TF_Precos::rebuild(const QString& column, const QString& value)
{
    selection_.kind = kind();
    selection_.listColumn = column;
    selection_.listValue = value;
    // the order chosen now holds until the next rebuild
    selection_.order = ui->RadioButton6->isChecked()   ? QStringLiteral("C_FABRICANTE")
                       : ui->RadioButton8->isChecked() ? QStringLiteral("MARCA")
                       : ui->RadioButton9->isChecked() ? QStringLiteral("GRUPO")
                                                       : QStringLiteral("DESCRICAO");
}

// Qt does not let the checked button of an exclusive set be unchecked, so exclusivity is lifted
// for the moment. The set may then have no button checked, which is how model() can come to return
// None.
void TF_Precos::uncheck(QRadioButton* r)
{
    r->setAutoExclusive(false);
    r->setChecked(false);
    r->setAutoExclusive(true);
}

void TF_Precos::kindClicked(int k)
{
    for (QComboBox* box : {ui->DBLookupComboBox1, ui->DBLookupComboBox2, ui->DBLookupComboBox3})
        box->setCurrentIndex(-1);
    // RadioButton13 is the Revenda04 model, which does not stay chosen with kinds 1, 3 and 4;
    // printing then does nothing until a model is picked.
    if (k != 2 && k != 0)
        uncheck(ui->RadioButton13);
    rebuild();
}

void TF_Precos::listClicked(QComboBox* list)
{
    for (QComboBox* box : {ui->DBLookupComboBox1, ui->DBLookupComboBox2, ui->DBLookupComboBox3})
        if (box != list)
            box->setCurrentIndex(-1);
    if (list->currentIndex() < 0)
        return rebuild();
    // The filter compares by the text shown in the list, not by a key, and the third list is the
    // fall-through.
    const QString column = list == ui->DBLookupComboBox1   ? QStringLiteral("GRUPO")
                           : list == ui->DBLookupComboBox2 ? QStringLiteral("FORNECEDOR")
                                                           : QStringLiteral("MARCA");
    rebuild(column, list->currentText());
}

void TF_Precos::listEscape(QComboBox* list)
{
    list->setCurrentIndex(-1);
    rebuild();
}

bool TF_Precos::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the key here. Passed on, Escape would reach QDialog and close the form,
    // and Enter could press its default button; instead one clears the list and the other moves
    // the focus on.
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QComboBox*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (box && key == Qt::Key_Escape) {
            listEscape(box);
            return true;
        }
        if (box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Precos::modelClicked()
{
    // Ncm has no page of its own, so -1 leaves the current one in view.
    const PriceModel m = model();
    const int page = m == PriceModel::Precos01     ? 0
                     : m == PriceModel::Completa02 ? 1
                     : m == PriceModel::Custos03   ? 2
                     : m == PriceModel::Revenda04  ? 3
                                                   : -1;
    if (page >= 0)
        ui->PageControl1->setCurrentIndex(page);
    // setChecked does not emit clicked, so kindClicked is called by hand; without it selection_
    // would keep the old kind. This also clears the lists, but only when the kind really changes.
    // Passing 2 leaves RadioButton13 checked.
    if ((m == PriceModel::Revenda04 || m == PriceModel::Ncm) && !ui->RadioButton4->isChecked()) {
        ui->RadioButton4->setChecked(true);
        kindClicked(2);
    }
}

PriceModel TF_Precos::model() const
{
    return ui->RadioButton10->isChecked()   ? PriceModel::Precos01
           : ui->RadioButton11->isChecked() ? PriceModel::Completa02
           : ui->RadioButton12->isChecked() ? PriceModel::Custos03
           : ui->RadioButton13->isChecked() ? PriceModel::Revenda04
           : ui->RadioButton16->isChecked() ? PriceModel::Ncm
                                            : PriceModel::None;
}

PriceOptions TF_Precos::options() const
{
    // The box numbers do not follow the order of the fields (p3Frete is CheckBox6, between 12 and
    // 13), so check each pair against the form before changing one.
    PriceOptions o;
    o.especial = ui->CheckBox18->isChecked();
    o.p1Fab = ui->CheckBox1->isChecked();
    o.p1Desc = ui->CheckBox2->isChecked();
    o.p1Saldo = ui->CheckBox4->isChecked();
    o.p1Preco = ui->CheckBox3->isChecked();
    o.p3Fab = ui->CheckBox9->isChecked();
    o.p3Desc = ui->CheckBox10->isChecked();
    o.p3Saldo = ui->CheckBox11->isChecked();
    o.p3Custo = ui->CheckBox12->isChecked();
    o.p3Frete = ui->CheckBox6->isChecked();
    o.p3Total = ui->CheckBox13->isChecked();
    o.p4Fab = ui->CheckBox5->isChecked();
    o.p4Desc = ui->CheckBox14->isChecked();
    o.p4Un = ui->CheckBox15->isChecked();
    o.p4Preco = ui->CheckBox16->isChecked();
    o.p4Saldo = ui->CheckBox17->isChecked();
    o.p4Qtde = ui->CheckBox19->isChecked();
    return o;
}

void TF_Precos::SpeedButton5Click()
{
    const PriceModel m = model();
    if (m == PriceModel::None)
        return;  // no model chosen: nothing to print
    // Filled by priceListSpec while it builds the listing, so the messages below come before the
    // preview opens.
    QStringList notPictures;
    const reports::ListingSpec spec =
        priceListSpec(ctx_.database(), ctx_.companyName, m, selection_, options(), &notPictures);
    // Each stored picture that is no picture is said once; its line prints without it.
    for (int i = 0; i < notPictures.size(); ++i)
        kit::ui::prompts().information(registers::kNaoEImagem);
    reports::GroupedListing layout(spec);
    kit::report::preview(layout, this);
}

}  // namespace purchasing::prices
