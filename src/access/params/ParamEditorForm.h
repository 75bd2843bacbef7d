// The screen both parameter editors share: the tool panel, the tree of pages
// built from the layout tables (ParamLayout.h), and the wiring of its boxes
// and edits to the rules (ParamEditor.h) and the stored rows (ParamStore.h).
// TF_Parametro and TfrmConfig are this screen for their editor.
#pragma once

#include "access/params/ParamEditor.h"
#include "access/params/ParamStore.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;

namespace kit::ui {
class ImageView;
}

namespace Ui {
class ParamEditorForm;
}

namespace admin::params {

// A save refused because another seat saved the parameters meanwhile: the
// editors have no "Cancelar", so the text says what to do in them.
inline const QString kParamChangedText = QStringLiteral(
    "Os parâmetros foram alterados por outro usuário. A tela mostra agora o que está gravado, com o que "
    "você alterou: confira e clique em \"Grava\" para gravar, ou feche a janela para desistir.");

class ParamEditorForm : public QDialog {
    Q_OBJECT
public:
    ParamEditorForm(Editor editor, QWidget* parent);
    ~ParamEditorForm() override;

    ParamEditor& editor() { return editor_; }
    ParamStore& store() { return store_; }

    // 2 puts the row in edit, 4 asks and saves, 7 closes; others do nothing.
    void Manutencao(int tag);

    QCheckBox* box(const QString& name) const { return boxes_.value(name); }
    // The edit of a column (a RealEdit, a QLineEdit or the "Design" combo).
    QWidget* editWidget(const QString& column) const { return edits_.value(column); }
    QWidget* rtTableButton() const;
    QWidget* freightPanel() const { return freightPanel_; }
    kit::ui::ImageView* imgLogoEtiq() const { return logo_; }
    // The page in front of its tabs (and of the tabs above it).
    bool isPageShown(Page page) const;
    void showPage(Page page);

    // Who the save names (the session's user unless a test says otherwise).
    std::function<Saver()> saver;

    std::unique_ptr<Ui::ParamEditorForm> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildPages();
    QWidget* buildLeaf(Page page);
    void wireRules();
    void showAll();
    void updateButtons();
    void setEditText(const QString& column, const QString& text);
    void bt_alterarClick();
    void bt_gravaClick();
    void grava();
    void checkLabelSize(const QString& column);
    void selecionarClick();
    void showLogo();

    ParamEditor editor_;
    ParamStore store_;
    // The parameters are one row: nothing moves it, but the edit is the
    // row's (both editors share the entry of this screen).
    kit::ui::EditHold hold_{this, QStringLiteral("ParamEditorForm")};
    QHash<QString, QCheckBox*> boxes_;
    QHash<QString, QWidget*> edits_;
    QHash<QString, QLabel*> editLabels_;
    QHash<Page, QWidget*> leaves_;
    QWidget* freightPanel_ = nullptr;
    QWidget* rtButton_ = nullptr;
    kit::ui::ImageView* logo_ = nullptr;
    bool shown_ = false;
};

}  // namespace admin::params
