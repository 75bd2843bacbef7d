/*
 * Runs the product register's window over a ProductRegister, which holds the rules. Most boxes are
 * bound straight to the row's columns; the lists, cost, target, currency and index check box pass
 * through rules_->boxes instead, written by the handlers of wireBoxes() and read back by
 * loadBoxes(). Button commands run inside guarded(), and the register answers by signals: rowShown
 * reloads the boxes, stateChanged redoes the tool bar and what is enabled. loading_ marks the time
 * the window itself changes a box, so that the handlers do not take it for the user's input. The
 * register is opened on the first show and closed with an accepted close.
 */
#include "registers/products/U_Produto.h"

#include "ui_U_Produto.h"

#include "registers/products/ProductPictures.h"
#include "registers/products/U_Pesqpro.h"

#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QCloseEvent>
#include <QEvent>

namespace registers {

namespace {

// The lists are not bound to the row: they show the row's text, which need
// not be among their items (a group renamed since), and keep it.
void showInList(QComboBox* list, const QString& text)
{
    // findText() gives -1 for a text not in the list. setCurrentText() on a list that is not
    // editable selects only an existing item, so without this line the previous row's text would
    // stay on show. An added text remains in the list for later rows.
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setCurrentText(text);
}

// Leaves the list on its empty first item; the row's text has to be put back afterwards, as
// showEvent() does with loadBoxes().
void fillList(QComboBox* list, const QStringList& items)
{
    // Clearing and refilling change the current text. loading_ is not set here, so unblocked
    // signals would let the handlers write an empty text into rules_->boxes.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItem(QString());
    list->addItems(items);
}

}  // namespace

TF_Produto::TF_Produto(QWidget* parent, const Context& ctx)
    : RegisterForm(ProductRegister::spec(), parent, ctx), ui(std::make_unique<Ui::TF_Produto>())
{
    ui->setupUi(this);
    // Must exist before wireBoxes(), which dereferences it. Until then applyToolBar() works with
    // the state passed to it.
    rules_ = std::make_unique<ProductRegister>(core());
    ui->DBEditGANHO_LIQ->hide();
    ui->ComboBoxLocal->hide();
    // Editable, so that a place outside the six offered can be held as well.
    ui->ComboBoxLocal->setEditable(true);
    ui->ComboBoxLocal->addItems({QStringLiteral("Prateleiras"), QStringLiteral("Vitrine"), QStringLiteral("Balcão"),
                                 QStringLiteral("Expositor"), QStringLiteral("Depósito"),
                                 QStringLiteral("Almoxarife")});
    // These two show the dollar and euro quotes loadBoxes() puts in them; they have no handler to
    // take typing back.
    ui->DBEdit23->setReadOnly(true);
    ui->DBEdit24->setReadOnly(true);
    ui->Image1->setScaling(kit::ui::ImageView::Scaling::Stretch);
    // The boxes whose text eventFilter() puts in order when the focus leaves them.
    compositionBoxes_ = {ui->DBEditPR_COMPRA, ui->DBEditPR_ICMS_C,   ui->DBEditPR_IPI, ui->DBEditPR_OUTROS,
                         ui->DBEditFRETE,     ui->DBEditPERDA,       ui->DBEditICMS_D, ui->DBEditGANHO,
                         ui->DBEditCOMISSAO1, ui->DBEditAD_DESCONTO, ui->DBEditOUTROS};
    bindBoxes();
    wireBoxes();
    setArrowNavigation(true);
    RegisterBoxes boxes;
    boxes.code = ui->DBEdit1;
    boxes.first = ui->DBLookupComboBox1;  // the boxes follow the kind: applyToolBar()
    setupPattern(boxes);
}

TF_Produto::~TF_Produto() = default;

// Ties each box to its column through the data link. A box listed here needs no handler in
// wireBoxes() and no line in loadBoxes(); the cost box DBEdit9 and the lists are absent because
// they go through rules_->boxes.
void TF_Produto::bindBoxes()
{
    const std::pair<QWidget*, const char*> boxes[] = {
        {ui->DBEdit1, "CODIGO"},
        {ui->DBEdit2, "DESCRICAO"},
        {ui->DBEditC_FABRICANTE, "C_FABRICANTE"},
        {ui->DBEditUN, "UN"},
        {ui->DBEditPESO, "PESO"},
        {ui->DBEditUNM2, "UNM2"},
        {ui->DBEditSALDO_M2, "SALDO_M2"},
        {ui->DBEditSALDO_MINIMO, "SALDO_MINIMO"},
        {ui->DBEditDTCAD, "DTCAD"},
        {ui->DBEditDTALT, "DTALT"},
        {ui->DBEditPR_COMPRA, "PR_COMPRA"},
        {ui->DBEditPR_ICMS_C, "PR_ICMS_C"},
        {ui->DBEditPR_IPI, "PR_IPI"},
        {ui->DBEditPR_OUTROS, "PR_OUTROS"},
        {ui->DBEditFRETE, "FRETE"},
        {ui->DBEditPERDA, "PERDA"},
        {ui->DBEditICMS_D, "ICMS_D"},
        {ui->DBEditGANHO, "GANHO"},
        {ui->DBEditCOMISSAO1, "COMISSAO1"},
        {ui->DBEditAD_DESCONTO, "AD_DESCONTO"},
        {ui->DBEditVL_VENDA, "VL_VENDA"},
        {ui->DBEditGANHO_LIQ, "GANHO_LIQ"},
        {ui->DBEditOUTROS, "OUTROS"},
        {ui->DBEditPR_VENDA_E, "PR_VENDA_E"},
        {ui->DBEditCOMISSAO, "COMISSAO"},
        {ui->DBEditBCFP, "BCFP"},
        {ui->DBEditEAN, "EAN"},
        {ui->DBEditNCM, "NCM"},
    };
    for (const auto& [box, field] : boxes)
        link().bind(box, QLatin1String(field));
}

// `done` starts false, so a command that throws counts as not done. The inner call must keep its
// full name: plain guarded would find this member again.
template <class Fn>
bool TF_Produto::guarded(Fn&& fn)
{
    bool done = false;
    kit::ui::guarded([&] { done = fn(); });
    return refreshed(done);
}

// Null for a kind without a button, such as None. The callers loop over the four kinds that have
// one and so use the result unchecked.
QRadioButton* TF_Produto::kindRadio(ProductKind k) const
{
    switch (k) {
    case ProductKind::MateriaPrima: return ui->RadioButton1;
    case ProductKind::Revenda: return ui->RadioButton2;
    case ProductKind::Servico: return ui->RadioButton3;
    case ProductKind::MaoDeObra: return ui->RadioButton4;
    default: return nullptr;
    }
}

// Real shares the final return, so the result is never null and loadBoxes() can check the button
// directly.
QRadioButton* TF_Produto::currencyRadio(CostCurrency c) const
{
    switch (c) {
    case CostCurrency::Dolar: return ui->RadioButton6;
    case CostCurrency::Euro: return ui->RadioButton7;
    case CostCurrency::Real: break;
    }
    return ui->RadioButton5;
}

void TF_Produto::wireBoxes()
{
    ProductRegister& r = *rules_;
    // One handler serves the four lists; the member pointer says which text it writes. A change in
    // DBLookupComboBox2, for instance, lands in rules_->boxes.marca.
    auto list = [this](QComboBox* box, QString ProductRegister::Boxes::*member) {
        kit::ui::onEvent(box, &QComboBox::currentTextChanged, this, [this, member](const QString& t) {
            if (!loading_)
                rules_->boxes.*member = t;
        });
    };
    list(ui->DBLookupComboBox1, &ProductRegister::Boxes::grupo);
    list(ui->DBLookupComboBox2, &ProductRegister::Boxes::marca);
    list(ui->DBLookupComboBox3, &ProductRegister::Boxes::fornecedor);
    list(ui->ComboBoxLocal, &ProductRegister::Boxes::localEstoque);
    kit::ui::onEvent(ui->DBEdit9, &kit::ui::RealEdit::valueChanged, this, [this](double v) {
        if (!loading_)
            rules_->boxes.custo = v;
    });
    kit::ui::onEvent(ui->RealEdit2, &kit::ui::RealEdit::valueChanged, this, [this](double v) {
        if (!loading_)
            rules_->boxes.target = v;
    });
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) {
        if (!loading_)
            rules_->boxes.naoUsarIndice = on;
    });
    // A switch of kind toggles two buttons, one off and one on. Only the one going on acts, so
    // going from Revenda to Servico calls chooseKind() once, with Servico.
    for (ProductKind k :
         {ProductKind::MateriaPrima, ProductKind::Revenda, ProductKind::Servico, ProductKind::MaoDeObra})
        kit::ui::onToggled(kindRadio(k), this, [this, k](bool on) {
            if (on && !loading_)
                guarded([&] {
                    rules_->chooseKind(k);
                    return true;
                });
        });
    for (CostCurrency c : {CostCurrency::Real, CostCurrency::Dolar, CostCurrency::Euro})
        kit::ui::onToggled(currencyRadio(c), this, [this, c](bool on) {
            if (on && !loading_)
                rules_->setCurrency(c);
        });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { guarded([this] { return rules_->compose(); }); });
    kit::ui::onClicked(ui->Sp1, this, [this] { guarded([this] { return rules_->fromTarget(); }); });
    // Hands over the text standing in the box, not the value of the column.
    kit::ui::onClicked(ui->SpeedButton1, this, [this] { rules_->purchaseCost(ui->DBEditPR_COMPRA->text()); });
    // A move shows the row through the pattern, as every other way a row is
    // made current.
    ui->DBNavigator2->setDataSet(&query());

    connect(&r, &ProductRegister::rowShown, this, &TF_Produto::loadBoxes);
    // The state passed here only satisfies the signature: with rules_ set, applyToolBar() asks the
    // register for its own.
    connect(&r, &ProductRegister::stateChanged, this, [this] { applyToolBar(core().toolBar()); });
    connect(&r, &ProductRegister::focusBox, this, [this](const QString& field) {
        if (field == u"DESCRICAO")
            ui->DBEdit2->setFocus();
        else if (field == u"UN")
            ui->DBEditUN->setFocus();
    });
    // A disabled button cannot take the focus, so the focus then stays where it is.
    connect(&r, &ProductRegister::focusSave, this, [this] {
        if (ui->bt_grava->isEnabled())
            ui->bt_grava->setFocus();
    });
}

// Carries the register's state to the boxes that are not bound, the reverse of wireBoxes().
void TF_Produto::loadBoxes()
{
    const ProductRegister::Boxes& b = rules_->boxes;
    // `b` refers to the live record, not a copy. Without the flag each box filled would write back
    // into the record still being read.
    loading_ = true;
    {
        kit::ui::QuietLoad quiet{ui->RadioButton5, ui->RadioButton6, ui->RadioButton7, ui->CheckBox1};
        showInList(ui->DBLookupComboBox1, b.grupo);
        showInList(ui->DBLookupComboBox2, b.marca);
        showInList(ui->DBLookupComboBox3, b.fornecedor);
        showInList(ui->ComboBoxLocal, b.localEstoque);
        ui->DBEdit9->setValue(b.custo);
        currencyRadio(b.currency)->setChecked(true);
        ui->CheckBox1->setChecked(b.naoUsarIndice);
        // A target of 0 means none was given and shows as an empty box; 150 shows as 150.
        if (b.target == 0)
            ui->RealEdit2->clear();
        else
            ui->RealEdit2->setValue(b.target);
    }
    ui->Label28->setText(rules_->currencyLabel());
    ui->Label10->setText(rules_->convertedLabel());
    ui->DBEdit23->setValue(rules_->dollarQuote());
    ui->DBEdit24->setValue(rules_->euroQuote());
    CarregaImagem(rules_->picture(), ui->Image1, &query());
    loading_ = false;
}

// showState() follows each change of the tool bar, so the boxes and the buttons agree on whether a
// row is being edited.
void TF_Produto::applyToolBar(const ToolBarState& s)
{
    RegisterForm::applyToolBar(rules_ ? rules_->toolBar() : s);
    if (rules_)
        showState();
}

// A box is open only while a row is edited and, outside the `always` list, only if the kind uses
// it.
void TF_Produto::showState()
{
    const bool editing = rules_->editing();
    const ProductKind kind = rules_->kind();
    const KindBoxes b = boxesOf(kind);
    const QList<QWidget*> always{
        ui->DBLookupComboBox1, ui->DBLookupComboBox2, ui->DBLookupComboBox3, ui->DBEditC_FABRICANTE,
        ui->DBEdit2,           ui->DBEditUN,          ui->DBEdit9,           ui->DBEditICMS_D,
        ui->DBEditGANHO,       ui->DBEditCOMISSAO1,   ui->DBEditAD_DESCONTO, ui->DBEditVL_VENDA,
        ui->DBEditOUTROS,      ui->DBEditPR_VENDA_E,  ui->DBEditCOMISSAO,    ui->DBEditDTCAD,
        ui->DBEditDTALT,       ui->CheckBox1};
    for (QWidget* w : always)
        w->setEnabled(editing);
    // This box needs control 59 on as well. For a kind with stock, being edited with 59 off, the
    // minimum balance can be typed but this one cannot.
    ui->DBEditSALDO_M2->setEnabled(editing && b.stock && context().controle1On(59));
    ui->DBEditSALDO_MINIMO->setEnabled(editing && b.stock);
    ui->DBEditUNM2->setEnabled(editing && b.unm2);
    // The casts give the braced list a single element type; the boxes and the button are of
    // different classes.
    for (QWidget* w : {static_cast<QWidget*>(ui->DBEditPR_COMPRA), static_cast<QWidget*>(ui->DBEditPR_ICMS_C),
                       static_cast<QWidget*>(ui->DBEditPR_IPI), static_cast<QWidget*>(ui->DBEditPR_OUTROS),
                       static_cast<QWidget*>(ui->SpeedButton1)})
        w->setEnabled(editing && b.purchase);
    for (CostCurrency c : {CostCurrency::Real, CostCurrency::Dolar, CostCurrency::Euro})
        currencyRadio(c)->setEnabled(editing && b.currency);
    ui->DBEditFRETE->setEnabled(editing && b.freight);
    ui->DBEditPERDA->setEnabled(editing && b.loss);
    const bool tools = rules_->compositionEnabled() && editing;
    ui->BitBtn1->setEnabled(tools);
    ui->Sp1->setEnabled(tools);
    ui->RealEdit2->setEnabled(tools);

    const KindCaptions captions = captionsOf(kind);
    ui->LabelPeso->setText(captions.peso);
    ui->LabelCusto->setText(captions.custo);
    ui->LabelPerda->setText(captions.perda);

    // Checking a button here would otherwise call chooseKind() again. The flag is cleared outright
    // at the end, not restored, so this must not run in the middle of loadBoxes().
    loading_ = true;
    for (ProductKind k :
         {ProductKind::MateriaPrima, ProductKind::Revenda, ProductKind::Servico, ProductKind::MaoDeObra}) {
        QRadioButton* r = kindRadio(k);
        r->setEnabled(rules_->kindRadiosEnabled());
        // With kind None no button gets checked, so the old one has to be cleared by itself. Qt
        // ignores setChecked(false) on the checked button of an exclusive group, hence the helper.
        if (k == kind)
            r->setChecked(true);
        else if (r->isChecked())
            kit::ui::uncheck(r);
    }
    loading_ = false;
}

void TF_Produto::showEvent(QShowEvent* e)
{
    RegisterForm::showEvent(e);
    if (opened_)
        return;
    // Set before opening: a show event arriving during open(), or after it failed, does not open a
    // second time.
    opened_ = true;
    guarded([this] {
        rules_->open();
        // The lists come before loadBoxes(), since filling one drops both its selection and any
        // text showInList() added.
        fillList(ui->DBLookupComboBox1, rules_->groups());
        fillList(ui->DBLookupComboBox2, rules_->brands());
        fillList(ui->DBLookupComboBox3, rules_->suppliers());
        loadBoxes();
        return true;
    });
}

// The base form decides first. A refused close leaves the register open with its row.
void TF_Produto::closeEvent(QCloseEvent* e)
{
    RegisterForm::closeEvent(e);
    if (e->isAccepted())
        rules_->close();
}

bool TF_Produto::eventFilter(QObject* watched, QEvent* e)
{
    // The text is written back only when it differs, to spare a needless change. Both cases still
    // pass the event on to the base form.
    if (e->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<kit::ui::RealEdit*>(watched); box && compositionBoxes_.contains(box)) {
            const QString left = ProductRegister::leftCompositionBox(box->text());
            if (left != box->text())
                box->setText(left);
        }
    } else if (e->type() == QEvent::FocusIn && (watched == ui->DBEditDTCAD || watched == ui->DBEditDTALT)) {
        rules_->dateBoxEntered();
    }
    return RegisterForm::eventFilter(watched, e);
}

bool TF_Produto::bt_incluiClick()
{
    return guarded([this] { return rules_->inclui(); });
}

bool TF_Produto::bt_alterarClick()
{
    return guarded([this] { return rules_->altera(); });
}

bool TF_Produto::bt_excluirClick()
{
    return guarded([this] { return rules_->exclui(); });
}

bool TF_Produto::bt_gravaClick()
{
    return guarded([this] { return rules_->grava(); });
}

bool TF_Produto::bt_cancelaClick()
{
    return guarded([this] { return rules_->cancela(); });
}

// Without a kind there is nothing to search, and false comes back with no refresh.
bool TF_Produto::bt_pesquisaClick()
{
    if (rules_->kind() == ProductKind::None)
        return false;
    return guarded([this] {
        // The dialog moves the register itself while its cursor moves, so nothing is copied back
        // and the result of the modal run is not looked at. The refresh in guarded() then follows
        // the row it stopped on.
        TF_Pesqpro dlg(&rules(), this, context());
        kit::ui::execModal(dlg);
        return true;
    });
}

}  // namespace registers
