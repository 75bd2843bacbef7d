#include "operations/measurement/U_Medicao.h"

#include "ui_U_Medicao.h"

#include "operations/measurement/U_Medicao1.h"
#include "operations/measurement/U_Pesqclim.h"
#include "operations/measurement/U_Pesqmed.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/Modal.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QToolButton>

namespace operations::measurement {

using kit::ui::prompts;

namespace {

void fillEmployees(QComboBox* box, kit::db::Database& db, const QString& sql)
{
    box->clear();
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, sql);
    for (q.open(); !q.eof(); q.next())
        box->addItem(q.field(QStringLiteral("NOME")).asString(), q.field(QStringLiteral("CODIGO")).value());
    box->setCurrentIndex(-1);
}

}  // namespace

AgendaForm::AgendaForm(const AgendaVariant& v, QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Medicao>()),
      v_(v),
      ctx_(ctx),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    buildUi();
    Qy_Agmed = new kit::db::DataSet(*tr_, this);
    model_ = new kit::db::DataSetModel(Qy_Agmed, this);
    model_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                        {QStringLiteral("NOMCLI"), QStringLiteral("CLIENTE"), 200},
                        {QStringLiteral("DTMARC"), QStringLiteral("DT. AGENDADA"), 90, QStringLiteral("dd/MM/yyyy")},
                        {QStringLiteral("NOMVEN"), QStringLiteral("VENDEDOR"), 120},
                        {QStringLiteral("NOMEDI"), QStringLiteral("MEDIDOR"), 120},
                        {QStringLiteral("ENDERECO"), QStringLiteral("ENDEREÇO"), 200},
                        {QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO"), 120},
                        {QStringLiteral("CIDADE"), QStringLiteral("CIDADE"), 120},
                        {QStringLiteral("FONE"), QStringLiteral("FONE"), 100},
                        {QStringLiteral("ORCPED"), QStringLiteral("ORCPED"), 70},
                        {QStringLiteral("DTANOT"), QStringLiteral("DTANOT"), 90, QStringLiteral("dd/MM/yyyy")},
                        {QStringLiteral("DTMEDI"), QStringLiteral("DTMEDI"), 90, QStringLiteral("dd/MM/yyyy")},
                        {QStringLiteral("OBS"), QStringLiteral("OBS"), 150},
                        {QStringLiteral("MOTMED"), QStringLiteral("MOTMED"), 150},
                        {QStringLiteral("IE"), QStringLiteral("IE"), 30},
                        {QStringLiteral("CODUSU"), QStringLiteral("CODUSU"), 60},
                        {QStringLiteral("USUARIO"), QStringLiteral("USUARIO"), 100},
                        {QStringLiteral("CODMED"), QStringLiteral("CODMED"), 60},
                        {QStringLiteral("CODVEN"), QStringLiteral("CODVEN"), 60}});
    EvDBGrid3D1->setDataSetModel(model_);

    // Opening: the lists, the architect field by its switch.
    const bool architect = ctx_.controle1On(39);
    LabelArquiteto->setVisible(architect);
    Label19->setVisible(architect);
    DBLookupComboBox1->setVisible(architect);
    Label19->clear();
    loadLists();
    setFieldsEnabled(false);
    Timer1.setInterval(1000);

    kit::ui::onExit(MaskEdit4, this, &AgendaForm::MaskEdit4Exit);
    kit::ui::onEvent(MaskEdit4, &QLineEdit::textEdited, this, [this] { Timer1.stop(); });
    kit::ui::onEvent(&Timer1, &QTimer::timeout, this, &AgendaForm::Timer1Timer);
    if (DBGrid2)
        kit::ui::onEvent(DBGrid2, &QTableWidget::cellClicked, this,
                         [this](int, int col) { DBGrid2CellClick(col + 1); });
    kit::ui::onEvent(EvDBGrid3D1, &QTableView::clicked, this, [this] { EvDBGrid3D1CellClick(); });
    kit::ui::onEvent(Qy_Agmed, &kit::db::DataSet::scrolled, this, [this] {
        if (mode_.isEmpty() && EvDBGrid3D1->hasFocus())
            EvDBGrid3D1CellClick();
    });
    kit::ui::onClicked(BitBtn1, this, &AgendaForm::BitBtn1Click);
    kit::ui::onClicked(BitBtn2, this, &AgendaForm::BitBtn2Click);
    kit::ui::onClicked(BitBtn3, this, &AgendaForm::BitBtn3Click);
    kit::ui::onClicked(BitBtn4, this, &AgendaForm::BitBtn4Click);
    kit::ui::onClicked(BitBtn5, this, &AgendaForm::BitBtn5Click);
    kit::ui::onClicked(BitBtn6, this, [this] { close(); });
    kit::ui::onClicked(BitBtn7, this, &AgendaForm::BitBtn7Click);
    kit::ui::onClicked(BitBtn8, this, &AgendaForm::BitBtn8Click);
    kit::ui::onClicked(BitBtn9, this, &AgendaForm::BitBtn9Click);
    kit::ui::onClicked(SpeedButton2, this, &AgendaForm::SpeedButton2Click);
    kit::ui::onClicked(SpeedButton3, this, &AgendaForm::SpeedButton3Click);
    kit::ui::onClicked(SpeedButton4, this, &AgendaForm::SpeedButton4Click);
    kit::ui::onEvent(DBGrid1, &QListWidget::itemDoubleClicked, this, [this] { DBGrid1DblClick(); });
    kit::ui::onEvent(DBLookupComboBox1, &QComboBox::activated, this, [this] { architectChosen(false); });
    // Given while browsing, not shown from the booking: a new booking keeps it.
    kit::ui::onEvent(Edit13, &QLineEdit::textChanged, this, [this] { given_.nomcol |= !showing_; });
    kit::ui::onEvent(Edit14, &QLineEdit::textChanged, this, [this] { given_.orcped |= !showing_; });
    kit::ui::onEvent(DBLookupComboBox1, &QComboBox::currentIndexChanged, this,
                     [this] { given_.arquiteto |= !showing_; });
    Dbl1->installEventFilter(this);
    Dbl2->installEventFilter(this);
    DBLookupComboBox1->installEventFilter(this);
    kit::ui::installEnterNavigation(this);

    if (v_.limited) {
        for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn8})
            b->setEnabled(false);
    } else {
        // Every booking, the highest number shown.
        openBookings();
        Qy_Agmed->last();
        showBooking();
        browseButtons();
    }
}

AgendaForm::~AgendaForm()
{
    Timer1.stop();
}

void AgendaForm::buildUi()
{
    ui->setupUi(this);
    setWindowTitle(v_.caption);
    // The controls keep the names the handlers and the tests know them by.
    auto& u = *ui;
    MaskEdit4 = u.MaskEdit4;
    EvDBGrid3D1 = u.EvDBGrid3D1;
    Edit1 = u.Edit1;
    Edit2 = u.Edit2;
    Edit3 = u.Edit3;
    Edit4 = u.Edit4;
    Edit5 = u.Edit5;
    Edit6 = u.Edit6;
    Edit7 = u.Edit7;
    Edit8 = u.Edit8;
    Edit9 = u.Edit9;
    Edit10 = u.Edit10;
    Edit11 = u.Edit11;
    Edit12 = u.Edit12;
    Edit13 = u.Edit13;
    Edit14 = u.Edit14;
    Dbl1 = u.Dbl1;
    Dbl2 = u.Dbl2;
    MaskEdit1 = u.MaskEdit1;
    MaskEdit2 = u.MaskEdit2;
    MaskEdit3 = u.MaskEdit3;
    DBLookupComboBox1 = u.DBLookupComboBox1;
    Label19 = u.Label19;
    LabelArquiteto = u.LabelArquiteto;
    Memo2 = u.Memo2;
    BitBtn1 = u.BitBtn1;
    BitBtn2 = u.BitBtn2;
    BitBtn3 = u.BitBtn3;
    BitBtn4 = u.BitBtn4;
    BitBtn5 = u.BitBtn5;
    BitBtn6 = u.BitBtn6;
    BitBtn7 = u.BitBtn7;
    BitBtn8 = u.BitBtn8;
    BitBtn9 = u.BitBtn9;
    CheckBox1 = u.CheckBox1;
    SpeedButton2 = u.SpeedButton2;
    SpeedButton3 = u.SpeedButton3;
    SpeedButton4 = u.SpeedButton4;
    Panel3 = u.Panel3;
    DBGrid1 = u.DBGrid1;
    Edit14->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit14));
    if (v_.limited) {
        Edit15 = u.Edit15;
        DBGrid2 = u.DBGrid2;
        DBGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        kit::ui::readableTitles(*DBGrid2);
    } else {
        // Without a limit there is no date to browse: the date, the count and
        // the strip are not shown.
        for (QWidget* w : std::initializer_list<QWidget*>{u.LabelData, u.MaskEdit4, u.LabelQtde, u.Edit15, u.DBGrid2})
            w->hide();
    }
}

void AgendaForm::loadLists()
{
    kit::db::Database& db = ctx_.database();
    fillEmployees(Dbl1, db,
                  v_.limited && ctx_.controle1On(71)
                      ? QStringLiteral("Select * from FUNCIONARIOS where SETOR = '1' or SETOR = '6' order by NOME")
                      : QStringLiteral("Select * from FUNCIONARIOS Where SETOR = '6' order by NOME"));
    fillEmployees(Dbl2, db, QStringLiteral("Select * from FUNCIONARIOS Where SETOR = '1' order by NOME"));
    DBLookupComboBox1->clear();
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, QStringLiteral("Select * from ARQUITETO order by DESCRICAO"));
    for (q.open(); !q.eof(); q.next())
        DBLookupComboBox1->addItem(
            q.field(QStringLiteral("DESCRICAO")).asString(),
            QStringList{q.field(QStringLiteral("CELULAR")).asString(), q.field(QStringLiteral("TELEFONE")).asString()});
    DBLookupComboBox1->setCurrentIndex(-1);
}

void AgendaForm::openBookings()
{
    Qy_Agmed->close();
    if (v_.limited) {
        Qy_Agmed->setSql(QStringLiteral("select * from ") + bookingTable(v_.agenda) +
                         QStringLiteral(" where DTMARC = :d order by CODIGO"));
        Qy_Agmed->bind(QStringLiteral("d"), QDateTime(stripFirst_, QTime(0, 0)));
    } else {
        Qy_Agmed->setSql(QStringLiteral("select * from ") + bookingTable(v_.agenda) +
                         QStringLiteral(" order by CODIGO"));
    }
    Qy_Agmed->open();
    Qy_Agmed->fetchAll();
}

std::optional<QDate> AgendaForm::dateOf(kit::ui::DateEdit* box)
{
    const std::optional<QDate> d = kit::text::parseDate(box->text());
    if (!d || !d->isValid()) {
        prompts().error(kit::text::notADate(box->text()));
        return std::nullopt;
    }
    return d;
}

void AgendaForm::MaskEdit4Exit()
{
    if (!v_.limited || !mode_.isEmpty())
        return;
    const std::optional<QDate> d = dateOf(MaskEdit4);
    if (!d)
        return;
    stripFirst_ = *d;
    openBookings();
    Qy_Agmed->first();
    showStrip();
    MaskEdit2->setText(MaskEdit4->text());
    showBooking();
    if (!Qy_Agmed->isEmpty()) {
        Edit15->setText(QString::number(Qy_Agmed->recordCount()));
        Timer1.start();
    } else {
        Edit15->setText(QStringLiteral("0"));
        Timer1.stop();
    }
    browseButtons();
}

// The fifteen days from the date chosen, each with its bookings counted:
// read again whenever a booking is saved or deleted, so the day the user
// books by shows what the day's count shows.
void AgendaForm::showStrip()
{
    if (!v_.limited || !stripFirst_.isValid())
        return;
    strip_ = rebuildStrip(ctx_.database(), v_.agenda, stripFirst_, ctx_.userCode);
    for (int k = 0; k < strip_.size(); ++k) {
        auto* head = new QTableWidgetItem(strip_[k].title);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        head->setForeground(strip_[k].color);
        DBGrid2->setHorizontalHeaderItem(k, head);
        auto* cell = new QTableWidgetItem(QString::number(strip_[k].count));
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setForeground(strip_[k].color);
        DBGrid2->setItem(0, k, cell);
    }
}

void AgendaForm::Timer1Timer()
{
    if (!stripFirst_.isValid())
        return;
    kit::db::Transaction tr(ctx_.database());
    Edit15->setText(QString::number(countOn(tr, v_.agenda, stripFirst_)));
}

void AgendaForm::DBGrid2CellClick(int column)
{
    if (!stripFirst_.isValid() || column < 1 || column > 15 || !mode_.isEmpty())
        return;
    MaskEdit4->setDate(stripFirst_.addDays(column - 1));
    MaskEdit4Exit();
    // As if the date had been typed and left: the focus rests on the count.
    Edit15->setFocus();
}

void AgendaForm::EvDBGrid3D1CellClick()
{
    if (!mode_.isEmpty() || !Qy_Agmed->isActive() || Qy_Agmed->isEmpty())
        return;
    showBooking();
    browseButtons();
}

// Every way a booking becomes current (the opening, a date chosen, a click,
// "Cancelar", a save, a delete) shows all of it, the order number, the
// architect and the architect's telephones included: an "Alterar" then
// "Gravar" writes back what the booking holds, and the buttons act on the
// booking the boxes show.
void AgendaForm::showBooking()
{
    const kit::db::DataSet& q = *Qy_Agmed;
    if (!q.isActive() || q.isEmpty()) {
        // A day left without bookings (a date chosen, the last one deleted)
        // keeps nothing of the booking shown before.
        {
            const QScopedValueRollback<bool> showing(showing_, true);
            forgetShownExtras();
        }
        clearFields();
        return;
    }
    const QScopedValueRollback<bool> showing(showing_, true);
    auto s = [&q](const char* f) { return q.field(QLatin1String(f)).asString(); };
    Edit1->setText(s("NOMCLI"));
    Edit2->setText(s("ENDERECO"));
    Edit3->setText(s("BAIRRO"));
    Edit4->setText(s("CIDADE"));
    Edit5->setText(s("FONE"));
    Edit10->setText(s("COMPLEMENTO"));
    Edit11->setText(s("CELULAR"));
    Edit12->setText(s("REFERENCIA"));
    Edit13->setText(s("NOMCOL"));
    Edit6->setText(s("OBS"));
    Edit7->setText(s("MOTMED"));
    Edit8->setText(s("CODPER"));
    Edit9->setText(s("PERFIL"));
    Memo2->setPlainText(s("OBS_C"));
    setMeasurer(s("NOMEDI"));
    setSeller(s("NOMVEN"));
    MaskEdit1->setDate(q.field(QStringLiteral("DTANOT")).asDateTime().date());
    MaskEdit2->setDate(q.field(QStringLiteral("DTMARC")).asDateTime().date());
    MaskEdit3->setDate(q.field(QStringLiteral("DTMEDI")).asDateTime().date());
    Edit14->setText(s("ORCPED"));
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findText(s("ARQUITETO")));
    Label19->setText(s("FONE_AR"));
    given_ = {};
    shown_ = q.field(QStringLiteral("CODIGO")).asInt();
    shownOwner_ = q.field(QStringLiteral("CODUSU")).value();
    // What an alteration's changes are measured from: the booking as the
    // boxes show it now, before anything is given while it is only shown.
    BookingInput asShown = input();
    asShown.dtanot = MaskEdit1->date();
    asShown.dtmarc = MaskEdit2->date();
    QVariantMap stored;
    for (const QString& f : q.fieldNames())
        stored.insert(f.toUpper(), q.value(f));
    shownRow_.take(*shown_, bookingColumns(asShown), stored);
}

// The marketing, order number and architect the user gave while browsing
// (a picker, a choice) stay for the next new booking; what they show only
// because the booking current then holds it goes with that booking.
void AgendaForm::forgetShownExtras()
{
    if (!given_.nomcol)
        Edit13->clear();
    if (!given_.orcped)
        Edit14->clear();
    if (!given_.arquiteto) {
        DBLookupComboBox1->setCurrentIndex(-1);
        Label19->clear();
    }
}

void AgendaForm::clearFields()
{
    shown_.reset();
    shownRow_.forget();
    shownOwner_.clear();
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12})
        e->clear();
    Memo2->clear();
    MaskEdit1->setDate({});
    MaskEdit3->setDate({});
    // The agenda without a limit lists every booking: the date is the
    // booking's own and goes with it (in the limited one it is the day's).
    if (!v_.limited)
        MaskEdit2->setDate({});
    setMeasurer({});
    setSeller({});
}

void AgendaForm::setMeasurer(const QString& name)
{
    Dbl1->setCurrentIndex(name.isEmpty() ? -1 : Dbl1->findText(name));
}

void AgendaForm::setSeller(const QString& name)
{
    Dbl2->setCurrentIndex(name.isEmpty() ? -1 : Dbl2->findText(name));
}

void AgendaForm::setFieldsEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit10, Edit11,
                                                      Edit12, Memo2, MaskEdit1, MaskEdit3, Dbl1, Dbl2})
        w->setEnabled(on);
    MaskEdit2->setEnabled(on && (mode_ == QLatin1String("2") || !v_.limited));
}

// The booking the boxes show, put current again; told when another seat
// deleted it and the list read since no longer holds it.
bool AgendaForm::standOnShown()
{
    return shown_ && kit::ui::AskedRow(*Qy_Agmed, {QStringLiteral("CODIGO")}, {*shown_}).standOn();
}

void AgendaForm::browseButtons()
{
    const bool any = shown_.has_value();
    const bool may = any && (!v_.limited || mayChange(ctx_, shownOwner_));
    BitBtn1->setEnabled(true);
    BitBtn3->setEnabled(v_.limited ? may : true);
    BitBtn2->setEnabled(v_.limited ? may : true);
    BitBtn4->setEnabled(false);
    BitBtn5->setEnabled(false);
    BitBtn8->setEnabled(true);
    EvDBGrid3D1->setEnabled(true);
}

bool AgendaForm::checkLimit(LimitStage stage)
{
    if (!v_.limited)
        return true;
    const std::optional<int> limit = readLimit(ctx_.database(), v_.agenda);
    if (!limit)
        return true;
    // An alteration adds no booking: the booking itself is left out of its
    // date's count, so it can be corrected on a full date, though not moved
    // onto one.
    std::optional<int> except;
    if (mode_ == QLatin1String("2") && hold_.active())
        except = hold_.key().toInt();
    const std::optional<QDate> day =
        stage == LimitStage::Incluir ? std::optional<QDate>(stripFirst_) : kit::text::parseDate(MaskEdit2->text());
    if (!day || !day->isValid())
        return true;  // the save refuses the date itself
    kit::db::Transaction tr(ctx_.database());
    const int count = countOn(tr, v_.agenda, *day, except);
    const LimitVerdict verdict = limitVerdict(limit, count, ctx_);
    if (verdict == LimitVerdict::Pass)
        return true;
    if (verdict == LimitVerdict::Warn) {
        prompts().information(limitMessage(verdict, stage, count));
        return true;
    }
    prompts().information(limitMessage(verdict, stage, count));
    BitBtn4Click();
    return false;
}

void AgendaForm::BitBtn1Click()
{
    if (v_.limited) {
        MaskEdit2->setText(MaskEdit4->text());
        if (!checkLimit(LimitStage::Incluir))
            return;
    }
    // Nothing of the booking shown goes into the new one.
    if (shown_)
        forgetShownExtras();
    clearFields();
    MaskEdit1->setDate(QDate::currentDate());
    if (!v_.limited)
        MaskEdit2->setDate({});
    startEntry(QStringLiteral("1"));
}

void AgendaForm::BitBtn3Click()
{
    if (!shown_ || !standOnShown())
        return;
    startEntry(QStringLiteral("2"));
}

// "Incluir" ("1") and "Alterar" ("2") open the boxes alike: the list held
// still, and only "Cancelar" and "Gravar" offered until one of them ends it.
void AgendaForm::startEntry(const QString& mode)
{
    const std::optional<int> code = shown_;
    // The mode first: the date box the hold turns off may hold the focus, and
    // leaving it must not list the day again over the boxes just opened.
    mode_ = mode;
    hold_.begin(mode == QLatin1String("2") && code ? QVariant(*code) : QVariant(),
                {EvDBGrid3D1, BitBtn1, BitBtn2, BitBtn3, BitBtn8, MaskEdit4, DBGrid2});
    setFieldsEnabled(true);
    BitBtn4->setEnabled(true);
    BitBtn5->setEnabled(true);
    Edit1->setFocus();
}

void AgendaForm::BitBtn4Click()
{
    // An alteration cancelled shows its booking as stored now: after a save
    // refused by another seat's change ("Cancele e consulte novamente") the
    // list is read again and the next alteration starts from that seat's
    // values.
    const QVariant altered = mode_ == QLatin1String("2") && hold_.active() ? hold_.key() : QVariant();
    hold_.end();
    mode_.clear();
    // What the entry typed ends with it, even where no booking is left to show.
    given_ = {};
    EvDBGrid3D1->setEnabled(true);
    if (altered.isValid()) {
        openBookings();
        if (!Qy_Agmed->locate(QStringLiteral("CODIGO"), altered))
            Qy_Agmed->first();
    }
    showBooking();
    setFieldsEnabled(false);
    browseButtons();
}

BookingInput AgendaForm::input() const
{
    BookingInput in;
    in.nomcli = Edit1->text();
    in.endereco = Edit2->text();
    in.bairro = Edit3->text();
    in.cidade = Edit4->text();
    in.fone = Edit5->text();
    in.complemento = Edit10->text();
    in.celular = Edit11->text();
    in.referencia = Edit12->text();
    in.obsC = Memo2->toPlainText();
    if (Dbl1->currentIndex() >= 0) {
        in.codmed = Dbl1->currentData().toInt();
        in.nomedi = Dbl1->currentText();
    }
    if (Dbl2->currentIndex() >= 0) {
        in.codven = Dbl2->currentData().toInt();
        in.nomven = Dbl2->currentText();
    }
    in.nomcol = Edit13->text();
    in.obs = Edit6->text();
    in.motmed = Edit7->text();
    in.codper = Edit8->text();
    in.perfil = Edit9->text();
    in.arquiteto =
        DBLookupComboBox1->isVisible() || ctx_.controle1On(39) ? DBLookupComboBox1->currentText() : QString();
    in.foneAr = ctx_.controle1On(39) ? Label19->text() : QString();
    in.orcped = Edit14->text();
    return in;
}

void AgendaForm::BitBtn5Click()
{
    if (mode_.isEmpty())
        return;
    // The dates are read before anything else: a bad one is told and the
    // booking stays open for correction.
    const std::optional<QDate> noted = dateOf(MaskEdit1);
    if (!noted)
        return;
    const std::optional<QDate> booked = dateOf(MaskEdit2);
    if (!booked)
        return;
    BookingInput in = input();
    in.dtanot = *noted;
    in.dtmarc = *booked;
    const std::optional<int> limit = v_.limited ? readLimit(ctx_.database(), v_.agenda) : std::nullopt;
    // The booking altered is the one the alteration began on.
    const std::optional<int> code =
        mode_ == QLatin1String("2") && hold_.active() ? std::optional<int>(hold_.key().toInt()) : std::nullopt;
    if (limit && (ctx_.master || ctx_.granted(188))) {
        kit::db::Transaction tr(ctx_.database());
        const int count = countOn(tr, v_.agenda, *booked, code);
        if (limitVerdict(limit, count, ctx_) == LimitVerdict::Warn)
            prompts().information(limitMessage(LimitVerdict::Warn, LimitStage::Gravar, count));
    }
    SaveOutcome out;
    // A booking the database refuses (another seat holds it): the text, then
    // why; the booking stays as typed.
    if (!kit::ui::writeOrTell(
            [&] {
                out = saveBooking(ctx_.database(), v_.agenda, ctx_, code, in, limit.has_value(),
                                  code ? &shownRow_ : nullptr);
            },
            kSaveError))
        return;
    if (!out.saved) {
        // Refused over the date's limit: nothing is written, and the booking
        // stays as typed so another date can be given (or "Cancelar").
        prompts().information(limitMessage(LimitVerdict::Refuse, LimitStage::Gravar, out.count));
        if (MaskEdit2->isEnabled())
            MaskEdit2->setFocus();
        return;
    }
    hold_.end();
    mode_.clear();
    given_ = {};
    openBookings();
    // A booking moved to another day leaves this day's list: the list's
    // first booking is then the one current, and shown.
    if (!Qy_Agmed->locate(QStringLiteral("CODIGO"), out.code))
        Qy_Agmed->first();
    // The day's count follows the save as it follows a deletion, and keeps
    // counting once the day holds a booking.
    if (Edit15) {
        Edit15->setText(QString::number(Qy_Agmed->recordCount()));
        if (!Qy_Agmed->isEmpty())
            Timer1.start();
    }
    showStrip();
    showBooking();
    setFieldsEnabled(false);
    browseButtons();
}

void AgendaForm::BitBtn2Click()
{
    if (!shown_)
        return;
    bool deleted = false;
    kit::ui::actOnAskedRow(
        kit::ui::AskedRow(*Qy_Agmed, {QStringLiteral("CODIGO")}, {*shown_}), kConfirmDelete,
        [&](const kit::ui::AskedRow& asked) {
            // The agenda says "Houve erro na gravação!" after a refused deletion too.
            deleted = kit::ui::writeOrTell(
                [&] { deleteBooking(ctx_.database(), v_.agenda, asked.key(QStringLiteral("CODIGO")).toInt()); },
                kSaveError);
        });
    if (!deleted)
        return;
    const int row = Qy_Agmed->recNo();
    openBookings();
    if (!Qy_Agmed->isEmpty())
        Qy_Agmed->moveTo(std::min(row, Qy_Agmed->recordCount() - 1));
    // The day's count, which the limit of the next booking reads, drops at
    // once rather than at the timer's next tick.
    if (Edit15)
        Edit15->setText(QString::number(Qy_Agmed->recordCount()));
    showStrip();
    showBooking();
    browseButtons();
}

void AgendaForm::BitBtn8Click()
{
    // With no booking on show the order prints with its captions and empty
    // values, a blank form for the measurer.
    if (shown_ && !standOnShown())
        return;
    const QVariantMap booking = shown_ ? kit::report::rowOf(*Qy_Agmed, Qy_Agmed->recNo()) : QVariantMap();
    TF_Medicao1 layout(booking, ctx_);
    kit::report::preview(layout, this);
}

void AgendaForm::BitBtn7Click()
{
    TF_Pesqmed picker(this, v_.workPicker);
    kit::ui::execModal(picker);
}

void AgendaForm::BitBtn9Click()
{
    TF_Pesqclim picker(this, v_.clientPicker);
    kit::ui::execModal(picker);
}

void AgendaForm::SpeedButton2Click()
{
    if (!Edit13->text().isEmpty()) {
        prompts().information(QStringLiteral("Esta opção já foi informada"));
        return;
    }
    DBGrid1->clear();
    kit::db::Transaction tr(ctx_.database());
    kit::db::Query q(tr, QStringLiteral("Select DESCRICAO from AMBIENTES order by DESCRICAO"));
    for (q.open(); !q.eof(); q.next())
        DBGrid1->addItem(q.field(QStringLiteral("DESCRICAO")).asString());
    Panel3->show();
}

void AgendaForm::DBGrid1DblClick()
{
    if (DBGrid1->currentItem())
        Edit13->setText(DBGrid1->currentItem()->text());
    Panel3->hide();
    DBGrid1->clear();
}

void AgendaForm::SpeedButton3Click()
{
    Panel3->hide();
    DBGrid1->clear();
}

void AgendaForm::SpeedButton4Click()
{
    if (prompts().confirm(QStringLiteral("Confirma o cancelamento do Marketin?")))
        Edit13->clear();
}

void AgendaForm::architectChosen(bool byKeyboard)
{
    const QStringList phones = DBLookupComboBox1->currentData().toStringList();
    if (phones.size() < 2)
        return;
    Label19->setText((byKeyboard ? QStringLiteral("Tel.: ") : QStringLiteral("Tel: ")) + phones[0] +
                     QStringLiteral(" / ") + phones[1]);
}

bool AgendaForm::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Esc empties the measurer or the seller (the name and its code).
        if (k->key() == Qt::Key_Escape && (watched == Dbl1 || watched == Dbl2)) {
            static_cast<QComboBox*>(watched)->setCurrentIndex(-1);
            return true;
        }
    }
    if (e->type() == QEvent::KeyRelease && watched == DBLookupComboBox1)
        architectChosen(true);
    return QDialog::eventFilter(watched, e);
}

TF_Medicao::TF_Medicao(QWidget* parent, const registers::Context& ctx)
    : AgendaForm({Agenda::Ordinary, true, QStringLiteral("Agenda de Medição"), QStringLiteral("TF_Pesqmed"),
                  QStringLiteral("TF_Pesqclim"), QStringLiteral("TF_Medicao1")},
                 parent, ctx)
{
    setObjectName(QStringLiteral("TF_Medicao"));
}

TF_Medicao_01::TF_Medicao_01(QWidget* parent, const registers::Context& ctx)
    : AgendaForm({Agenda::Ordinary, false, QStringLiteral("Agenda de Medição"), QStringLiteral("TF_Pesqmed1_01"),
                  QStringLiteral("TF_Pesqclim_01"), QStringLiteral("TF_Medicao1_01")},
                 parent, ctx)
{
    setObjectName(QStringLiteral("TF_Medicao_01"));
}

TF_Medicaor_01::TF_Medicaor_01(QWidget* parent, const registers::Context& ctx)
    : AgendaForm({Agenda::Street, true, QStringLiteral("Agenda de Medição (RUA)"), QStringLiteral("TF_Pesqmedr_01"),
                  QStringLiteral("TF_Pesqclimr_01"), QStringLiteral("TF_Medicao1r_01")},
                 parent, ctx)
{
    setObjectName(QStringLiteral("TF_Medicaor_01"));
}

}  // namespace operations::measurement
