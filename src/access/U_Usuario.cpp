#include "access/U_Usuario.h"

#include "ui_U_Usuario.h"

#include "access/RightsTable.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/RowFollow.h"
#include "shell/Dm.h"
#include "shell/Passwords.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <utility>

namespace admin {

TF_Usuario::TF_Usuario(QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Usuario>()),
      register_(shell::dm->database()),
      model_(&register_.Query1)
{
    ui->setupUi(this);
    model_.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 55, QString()},
                       {QStringLiteral("NOME"), QStringLiteral("NOME"), 130, QString()}});
    ui->DBGrid1->setDataSetModel(&model_);

    auto* link = new kit::ui::DataLink(&register_.Query1, this);
    link->setAutoEdit(false);  // typing changes nothing until Incluir or Alterar
    link->bind(ui->DBEdit1, QStringLiteral("NOME"));

    buildBoxes();
    ui->DBEdit2->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // no more than the login's box takes
    ui->DBEdit2->setMaxLength(shell::kPasswordLength);
    ui->DBGrid1->installEventFilter(this);

    register_.boxes.changed = [this](int position, bool on) { showBox(position, on); };
    register_.boxesEnabledChanged = [this](bool on) { setBoxesEnabled(on); };
    register_.focusName = [this] { ui->DBEdit1->setFocus(); };

    kit::ui::onToggled(ui->CheckBox99, this, [this](bool on) { register_.boxes.setMaster(on); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { register_.boxes.clearAll(); });
    // Enter from "MASTER" goes on to the rights, never onto the button that
    // unticks them all.
    kit::ui::keepOffEnterPath(ui->BitBtn1);
    kit::ui::keepOffEnterPath(ui->bt_cancela);
    kit::ui::onEvent(ui->DBEdit2, &QLineEdit::textEdited, this, [this](const QString& t) { register_.password = t; });

    const std::pair<QPushButton*, int> buttons[] = {
        {ui->bt_inclui, 1}, {ui->bt_alterar, 2}, {ui->bt_excluir, 3},
        {ui->bt_grava, 4},  {ui->bt_cancela, 5}, {ui->Bt_Sair, 7},
    };
    for (const auto& [button, tag] : buttons)
        kit::ui::onClicked(button, this, [this, tag] { Manutencao(tag); });
    kit::ui::onEvent(&register_.Query1, &kit::db::DataSet::stateChanged, this, &TF_Usuario::DataSource1StateChange);
    connect(&register_, &UserRegister::saved, this, [this] { ui->DBEdit2->clear(); });
    connect(ui->DBGrid1, &QAbstractItemView::clicked, this, &TF_Usuario::DBGrid1CellClick);

    setBoxesEnabled(false);
    DataSource1StateChange();
    // moving to another row while one is being written would post it half done
    hold_.follow(register_.Query1, {QStringLiteral("CODIGO")}, {ui->DBGrid1});
    // The boxes show the user the list stands on, however that user became
    // current (a right click, a press and a release on another row, a
    // letter, a delete); a new user keeps the rights last shown, as the
    // held edit refills nothing. Each row made current is loaded once, the
    // click or key that made it current included.
    kit::ui::followRow(register_.Query1, this,
                       [this] {
                           if (opening_)
                               return;
                           register_.loadCurrent();
                           followed_ = true;
                       },
                       {&hold_});
    ui->DBGrid1->viewport()->installEventFilter(this);
}

TF_Usuario::~TF_Usuario() = default;

void TF_Usuario::buildBoxes()
{
    // One box per position, named as the register's components, laid out by
    // page: the register rows (I, A, E, C, R) on top, then the single boxes
    // one under the other (the page scrolls).
    const auto makeBox = [this](int position, const QString& caption) {
        auto* box = new QCheckBox(caption);
        box->setObjectName(rightBoxName(position));
        boxes_.insert(position, box);
        kit::ui::onToggled(box, this, [this, position](bool on) { register_.boxes.setBox(position, on); });
        if (isHiddenRight(position) || position == kFreightDiscountPosition || position == kServiceOrderItemsPosition)
            box->setVisible(false);
        return box;
    };

    struct Page {
        QGridLayout* rows = nullptr;
        QGridLayout* singles = nullptr;
        int nextRow = 1;
        int nextSingle = 0;
    };
    QHash<QString, Page> pages;
    for (int i = 0; i < rightsPages().size(); ++i) {
        QWidget* tab = ui->pagCompras->widget(i);
        auto* scroll = new QScrollArea(tab);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        auto* content = new QWidget(scroll);
        auto* column = new QVBoxLayout(content);
        auto* top = new QHBoxLayout;
        Page page;
        page.rows = new QGridLayout;
        page.rows->setVerticalSpacing(2);
        top->addLayout(page.rows);
        top->addStretch();
        column->addLayout(top);
        page.singles = new QGridLayout;
        page.singles->setVerticalSpacing(2);
        page.singles->setHorizontalSpacing(24);
        column->addLayout(page.singles);
        if (i == 0) {
            // the legend of the register rows
            auto* legend = new QLabel(
                QStringLiteral("R = Relação (Impressão)\nI = Incluir\nA = Alterar\nE = Excluir\nC = Consultar\n\n"
                               "Obs.: Se for marcada qualquer das opções, deverá  ser\nmarcada a opção C"));
            column->addSpacing(12);
            column->addWidget(legend);
        }
        column->addStretch();
        scroll->setWidget(content);
        auto* pageLayout = new QVBoxLayout(tab);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(scroll);
        pages.insert(rightsPages().at(i), page);
    }

    // register rows: the label, then the I, A, E, C, R slots, then the boxes
    // with a caption of their own ("Incluir", "Tabela Especial")
    constexpr int kSlot = 22;
    QHash<QString, int> labelWidth;
    for (const RightsRow& row : rightsRows())
        labelWidth[row.page] = qMax(labelWidth.value(row.page), QLabel(row.label).sizeHint().width());
    for (const RightsRow& row : rightsRows()) {
        Page& page = pages[row.page];
        const int width = labelWidth.value(row.page);
        if (page.nextRow == 1) {
            auto* head = new QHBoxLayout;
            head->addSpacing(width + head->spacing());
            for (const char* letter : {"I", "A", "E", "C", "R"}) {
                auto* l = new QLabel(QString::fromLatin1(letter));
                l->setFixedWidth(kSlot);
                l->setAlignment(Qt::AlignCenter);
                head->addWidget(l);
            }
            page.rows->addLayout(head, 0, 0, Qt::AlignLeft);
        }
        auto* line = new QHBoxLayout;
        auto* label = new QLabel(row.label);
        label->setFixedWidth(width);
        line->addWidget(label);
        QVector<QWidget*> cells;
        for (int c = 0; c < 5; ++c) {
            auto* slot = new QWidget;
            slot->setFixedWidth(kSlot);
            auto* l = new QHBoxLayout(slot);
            l->setContentsMargins(0, 0, 0, 0);
            l->setAlignment(Qt::AlignCenter);
            line->addWidget(slot);
            cells << slot;
        }
        for (const RightBox& b : rightBoxes()) {
            if (b.row != row.label)
                continue;
            const bool letter = b.caption.size() == 1;
            QCheckBox* box = makeBox(b.position, letter ? QString() : b.caption);
            box->setToolTip(b.caption);
            if (letter && b.column >= 1 && b.column <= 5)
                cells[b.column - 1]->layout()->addWidget(box);
            else
                line->addWidget(box);
        }
        auto* holder = new QWidget;
        holder->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        holder->setLayout(line);
        line->setContentsMargins(0, 0, 0, 0);
        holder->setVisible(!row.hidden);  // hidden rows keep their boxes, unseen
        page.rows->addWidget(holder, page.nextRow++, 0, Qt::AlignLeft);
    }

    // single boxes; one that stands beside another box's caption joins that
    // box's line, one beside a label gets the label
    QHash<int, QHBoxLayout*> lines;
    QVBoxLayout* dashboard = nullptr;  // the group "  DashBoard  " of 191 to 194
    for (const RightBox& b : rightBoxes()) {
        if (!b.row.isEmpty())
            continue;
        if (b.position >= kDashboardFirstPosition && b.position <= kDashboardLastPosition) {
            if (!dashboard) {
                auto* group = new QGroupBox(QStringLiteral("  DashBoard  "));
                group->setObjectName(QStringLiteral("GroupBoxDashboard"));
                dashboard = new QVBoxLayout(group);
                Page& page = pages[b.page];
                page.singles->addWidget(group, page.nextSingle++, 0, Qt::AlignLeft);
            }
            dashboard->addWidget(makeBox(b.position, b.caption));
            continue;
        }
        if (b.page.isEmpty()) {  // 114, above the pages
            auto* layout = new QHBoxLayout(ui->abovePages);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(makeBox(b.position, b.caption));
            continue;
        }
        Page& page = pages[b.page];
        if (!b.beside.isEmpty()) {
            const auto near = std::find_if(rightBoxes().begin(), rightBoxes().end(), [&](const RightBox& o) {
                return o.caption == b.beside && o.page == b.page && lines.contains(o.position);
            });
            if (near != rightBoxes().end()) {
                lines.value(near->position)->insertWidget(1, makeBox(b.position, b.caption));
                continue;
            }
        }
        auto* line = new QHBoxLayout;
        if (!b.beside.isEmpty())
            line->addWidget(new QLabel(b.beside));
        line->addWidget(makeBox(b.position, b.caption));
        line->addStretch();
        page.singles->addLayout(line, page.nextSingle, 0);
        ++page.nextSingle;
        lines.insert(b.position, line);
    }
}

void TF_Usuario::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    const shell::Session* s = shell::currentSession();
    const QString cnpj = s ? s->companyCnpj() : QString();
    boxes_.value(kFreightDiscountPosition)->setVisible(cnpj == kFreightDiscountCnpj);
    boxes_.value(kServiceOrderItemsPosition)->setVisible(cnpj == kServiceOrderItemsCnpj);
    // the opening loads the first user once
    opening_ = true;
    register_.open();
    opening_ = false;
    DataSource1StateChange();
}

void TF_Usuario::showBox(int position, bool on)
{
    QCheckBox* box = position == 0 ? ui->CheckBox99 : boxes_.value(position);
    if (!box || box->isChecked() == on)
        return;
    const QSignalBlocker quiet(box);  // the model already ran its rules
    box->setChecked(on);
}

void TF_Usuario::setBoxesEnabled(bool on)
{
    for (QCheckBox* b : std::as_const(boxes_))
        b->setEnabled(on);
    ui->CheckBox99->setEnabled(on);
}

void TF_Usuario::Manutencao(int tag)
{
    if (tag == 7) {
        close();
        return;
    }
    if (tag == 4)
        register_.password = ui->DBEdit2->text();
    register_.Manutencao(tag);
    // "Não" to the cancel leaves the row in editing as typed, password too
    if (tag == 1 || tag == 2 || (tag == 5 && !register_.Query1.isEditing()))
        ui->DBEdit2->clear();
}

void TF_Usuario::DataSource1StateChange()
{
    const bool editing = register_.Query1.isEditing();
    ui->bt_inclui->setEnabled(!editing);
    ui->bt_alterar->setEnabled(!editing);
    ui->bt_excluir->setEnabled(!editing);
    ui->Bt_Sair->setEnabled(!editing);
    ui->bt_grava->setEnabled(editing);
    ui->bt_cancela->setEnabled(editing);
    ui->DBEdit2->setEnabled(editing);
}

void TF_Usuario::DBGrid1CellClick()
{
    // the press made this row current and it is shown already
    if (std::exchange(followed_, false))
        return;
    register_.loadCurrent();
}

void TF_Usuario::DBGrid1Enter()
{
    register_.loadCurrent();
}

void TF_Usuario::DBGrid1KeyUp()
{
    if (std::exchange(followed_, false))
        return;
    register_.loadCurrent();
}

bool TF_Usuario::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->DBGrid1) {
        if (e->type() == QEvent::FocusIn)
            DBGrid1Enter();
        else if (e->type() == QEvent::KeyPress)
            followed_ = false;
        else if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat())
            DBGrid1KeyUp();
    } else if (watched == ui->DBGrid1->viewport() && e->type() == QEvent::MouseButtonPress) {
        followed_ = false;
    }
    return QDialog::eventFilter(watched, e);
}

void TF_Usuario::reject()
{
    if (register_.Query1.isEditing()) {
        Manutencao(5);
        if (register_.Query1.isEditing())
            return;
    }
    QDialog::reject();
}

void TF_Usuario::keyPressEvent(QKeyEvent* e)
{
    // Enter and the down arrow move to the next control, the up arrow to the
    // previous one, except in a multi-line text
    QWidget* f = focusWidget();
    const bool multiLine = qobject_cast<QPlainTextEdit*>(f) || qobject_cast<QTextEdit*>(f);
    if (!multiLine && !qobject_cast<QAbstractItemView*>(f)) {
        if (kit::ui::isEnterKey(e) || e->key() == Qt::Key_Down) {
            focusNextChild();
            return;
        }
        if (e->key() == Qt::Key_Up) {
            focusPreviousChild();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

}  // namespace admin
