/*
 * Wires a dialog's controls to a ModuleList: the radio buttons choose which box accepts typing,
 * typing reruns the list's query, and opening or scrolling the modules data set redraws the
 * picture. The constructor makes all the connections, but the boxes search nothing until start()
 * has been called. A separate function lays out the columns of the item grids.
 */
#include "sales/modules/ModuleListView.h"

#include "registers/products/ProductPictures.h"

#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/ImageView.h"

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

namespace sales::modules {

// The list is held by reference and the controls by pointer, so they must outlive their use here;
// the view itself is a child of the dialog and is deleted with it.
ModuleListView::ModuleListView(QDialog* dialog, ModuleList& list, ModuleListControls c,
                               const QVector<kit::db::GridColumn>& columns)
    : QObject(dialog), dialog_(dialog), list_(list), c_(c)
{
    auto* model = new kit::db::DataSetModel(&list_.modules(), this);
    model->setColumns(columns);
    c_.list->setDataSetModel(model);
    c_.picture->setScaling(kit::ui::ImageView::Scaling::Stretch);
    c_.number->setEnabled(false);

    const std::pair<QRadioButton*, QLineEdit*> choices[] = {{c_.byDescription, c_.description},
                                                            {c_.byNumber, c_.number}};
    for (const auto& [radio, box] : choices)
        kit::ui::onToggled(radio, this, [this, box = box](bool on) {
            // Switching the choice toggles both buttons; the one going off returns here, so the
            // boxes are set once.
            if (!on)
                return;
            // Enabled before the focus is set, because Qt gives no keyboard focus to a disabled
            // widget.
            c_.description->setEnabled(box == c_.description);
            c_.number->setEnabled(box == c_.number);
            box->setFocus();
        });
    kit::ui::onEvent(c_.description, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (started_)
            list_.searchDescription(t);
    });
    kit::ui::onEvent(c_.number, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Text that changes in this box while the other button is chosen must not replace the
        // description search.
        if (started_ && c_.byNumber->isChecked())
            list_.searchNumber(t);
    });
    kit::ui::onEvent(&list_.modules(), &kit::db::DataSet::scrolled, this, [this] { showPicture(); });
    kit::ui::onEvent(&list_.modules(), &kit::db::DataSet::opened, this, [this] { showPicture(); });
    kit::ui::onEvent(c_.list, &QAbstractItemView::doubleClicked, this, [this] { dialog_->close(); });
}

void ModuleListView::showPicture()
{
    registers::CarregaImagem(list_.picture(), c_.picture, &list_.modules());
}

QVector<kit::db::GridColumn> moduleItemGridColumns(ItemGrid grid)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const kit::db::GridColumn m2{QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 70, QStringLiteral("#########,0.000"),
                                 right};
    QVector<kit::db::GridColumn> c{
        {QStringLiteral("COD_PRODUTO"), QStringLiteral("CÓDIGO"), 70, {}},
        {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 320, {}},
        {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#########,0.00"), right},
        {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMP."), 70, QStringLiteral("#########,0.000"), right},
        {QStringLiteral("LARGURA"), QStringLiteral("LARG."), 70, QStringLiteral("#########,0.000"), right},
        {QStringLiteral("UM"), QStringLiteral("UM"), 40, {}}};
    if (grid == ItemGrid::Search) {
        // M2 lands after LARGURA and before UM.
        c.insert(5, m2);
        return c;
    }
    // Position 3 is counted before MARCA is prepended: M2 follows QTDE and ends up at index 4.
    c.insert(3, m2);
    c.prepend({QStringLiteral("MARCA"), QStringLiteral(" - "), 30, {}});
    return c;
}

}  // namespace sales::modules
