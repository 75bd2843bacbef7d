// "Relatório Análitico de Obra" (Relatórios > "Analítico de Obra", right
// 126): an order chosen from the list, by number or client, analysed and
// printed (WorkAnalysis.h, TF_Relobra1).
#pragma once

#include "reports/common/ReportContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relobra;
}

namespace reports::sales {

// The user's analysis rows the database refuses: these words, then why.
inline const QString kErroGravacaoObra = QStringLiteral("Houve erro na gravação!");

class TF_Relobra : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;

public:
    explicit TF_Relobra(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relobra() override;

    void BitBtn1Click();  // "Imprimir"
    // "Pedido:" and "Cliente:" typed.
    void search(const QString& column, const QString& typed);

    kit::db::DataSet Qy_Movimento;
    std::unique_ptr<Ui::TF_Relobra> ui;

private:
    void clearScratch();
    ReportContext ctx_;
};

}  // namespace reports::sales
