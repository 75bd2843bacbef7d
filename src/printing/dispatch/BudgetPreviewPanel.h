// Panel31 of the sales form: the budget preview of "&Visualizar" in a grid
// coloured by the kind of line, with "Salvar em Excel" (the grid as the
// seller sees it), "Imprimir" (the preview's layout by the company: the
// Quildes firm's or the Nuvar model, which read the six "Ocultar:" boxes)
// and "Sair".
#pragma once

#include <QFrame>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <memory>

namespace Ui {
class BudgetPreviewPanel;
}
namespace kit::db {
class DataSetModel;
}
namespace sales {
class TF_Vendas;
}

namespace printing {

inline const QString kQuildes = QStringLiteral("90.000.026/0001-26");

class BudgetPreviewPanel : public QFrame {
    Q_OBJECT
public:
    explicit BudgetPreviewPanel(sales::TF_Vendas& form);
    ~BudgetPreviewPanel() override;

    void bt_OrcamentoClick();  // "&Visualizar" of the form
    void BitBtn56Click();      // "Imprimir"
    void BitBtn57Click();      // "Sair"
    void BitBtn58Click();      // "Salvar em Excel"

    std::unique_ptr<Ui::BudgetPreviewPanel> ui;
    kit::db::DataSetModel* model() const { return model_; }

private:
    // The document the preview's lines were written from: its number and
    // its items as they stood.
    struct Shown {
        QString number;
        QVector<QVariantMap> items;
        bool operator==(const Shown&) const = default;
    };
    Shown documentNow() const;
    // Writes the user's preview lines from the form's items and lists them.
    void fill(bool toFirstItem);

    sales::TF_Vendas& form_;
    kit::db::DataSetModel* model_ = nullptr;
    Shown shown_;
};

// The panel a form was given by installSalesFormPrints (null before).
BudgetPreviewPanel* budgetPreviewPanelOf(const sales::TF_Vendas& form);

}  // namespace printing
