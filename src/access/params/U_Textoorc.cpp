#include "access/params/U_Textoorc.h"

#include "ui_U_Textoorc.h"

#include "kit/db/RowChanged.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "shell/Dm.h"

namespace admin::params {

TF_Textoorc::TF_Textoorc(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Textoorc>()), texts_(shell::dm->database())
{
    ui->setupUi(this);
    kit::ui::onClicked(ui->bt_alterar, this, &TF_Textoorc::bt_alterarClick);
    kit::ui::onClicked(ui->bt_grava, this, &TF_Textoorc::bt_gravaClick);
    kit::ui::onClicked(ui->bt_sair, this, [this] { close(); });
}

TF_Textoorc::~TF_Textoorc() = default;

QList<QPlainTextEdit*> TF_Textoorc::memos() const
{
    // in the order of DocumentTexts::columns()
    return {ui->mmPedido, ui->mmOrcamento, ui->mmBoletim, ui->mmNormas, ui->mmEntrega, ui->mmColocacao, ui->mmCondPgto};
}

void TF_Textoorc::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] {
        texts_.open();
        showStored();
    });
}

void TF_Textoorc::showStored()
{
    const QStringList& columns = DocumentTexts::columns();
    const QList<QPlainTextEdit*> boxes = memos();
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setPlainText(texts_.text(columns.at(i)));
    ui->edtUnidade->setText(texts_.text(QStringLiteral("UNIDADE")));
}

void TF_Textoorc::setEditing(bool on)
{
    for (QPlainTextEdit* m : memos())
        m->setEnabled(on);
    ui->edtUnidade->setEnabled(on);
}

void TF_Textoorc::bt_alterarClick()
{
    ui->bt_alterar->setEnabled(false);
    ui->bt_grava->setEnabled(true);
    const kit::db::DataSet& row = texts_.Qy_Textos;
    hold_.begin(row.isActive() && !row.isEmpty() ? row.value(QStringLiteral("CODIGO")) : QVariant());
    loaded_ = shownTexts();
    setEditing(true);
}

QMap<QString, QString> TF_Textoorc::shownTexts() const
{
    QMap<QString, QString> values;
    const QStringList& columns = DocumentTexts::columns();
    const QList<QPlainTextEdit*> boxes = memos();
    for (int i = 0; i < boxes.size(); ++i)
        values.insert(columns.at(i), boxes[i]->toPlainText());
    values.insert(QStringLiteral("UNIDADE"), ui->edtUnidade->text());
    return values;
}

void TF_Textoorc::bt_gravaClick()
{
    // Only the texts changed since "&Alterar": after a save refused for
    // another seat's change the row is read again, and a text left as it was
    // shown would put back what that seat replaced.
    QMap<QString, QString> values;
    const QMap<QString, QString> shown = shownTexts();
    for (auto it = shown.begin(); it != shown.end(); ++it)
        if (it.value() != loaded_.value(it.key()))
            values.insert(it.key(), it.value());
    // A save the database refuses keeps the texts open as typed.
    if (!values.isEmpty()) {
        try {
            texts_.save(values);
        } catch (const kit::db::RowChangedError&) {
            // Another seat saved the texts meanwhile; the row is read again.
            // The boxes this seat did not change show what that seat stored,
            // the others keep what was typed, and the edit goes on, so the
            // next "&Grava" writes the texts typed over that seat's save.
            if (!texts_.Qy_Textos.isActive() || texts_.Qy_Textos.isEmpty())
                throw;  // the row itself is gone
            const QStringList& columns = DocumentTexts::columns();
            const QList<QPlainTextEdit*> boxes = memos();
            for (int i = 0; i < boxes.size(); ++i)
                if (!values.contains(columns.at(i))) {
                    loaded_.insert(columns.at(i), texts_.text(columns.at(i)));
                    boxes[i]->setPlainText(loaded_.value(columns.at(i)));
                }
            if (!values.contains(QStringLiteral("UNIDADE"))) {
                loaded_.insert(QStringLiteral("UNIDADE"), texts_.text(QStringLiteral("UNIDADE")));
                ui->edtUnidade->setText(loaded_.value(QStringLiteral("UNIDADE")));
            }
            throw kit::db::RowChangedError(kTextosChangedText);
        }
    }
    ui->bt_alterar->setEnabled(true);
    ui->bt_grava->setEnabled(false);
    hold_.end();
    showStored();
    setEditing(false);
}

void TF_Textoorc::closeEvent(QCloseEvent* e)
{
    texts_.close();
    QDialog::closeEvent(e);
}

}  // namespace admin::params
