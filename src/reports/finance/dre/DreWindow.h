// The window both income statements share ("Demonstrativo de Resultado"):
// the period, the expense basis, the options, "&Executar", the coloured
// grid of the user's lines, "&Imprimir" and "Salvar em Exel". What the
// statement computes and how it prints are the one thing the two differ in.
#pragma once

#include "reports/common/ReportContext.h"
#include "reports/finance/dre/DreLines.h"
#include "reports/finance/dre/DreSales.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/export/Table.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class DreWindow;
}

namespace reports::dre {

inline const QString kSemRegistrosExportar = QStringLiteral("Não possui registros para exportar");

class DreWindow : public QDialog {
    Q_OBJECT
public:
    using Statement = std::function<QVector<DreLine>(kit::db::Transaction&, const DreOptions&)>;
    ~DreWindow() override;

    void BitBtn1Click();  // "&Executar"
    void BitBtn3Click();  // "&Imprimir"
    void BitBtn4Click();  // "Salvar em Exel": the grouped statement through the export dialog
    // Its sheet: the window's title above and under the lines, the export
    // date, a progress window.
    static kit::xport::Options exportOptions(const QString& title);

    const kit::db::DataSet& lines() const { return *lines_; }
    std::unique_ptr<Ui::DreWindow> ui;

protected:
    DreWindow(ReportContext ctx, Statement statement, bool grouped, QWidget* parent);

private:
    void openLines();
    DreOptions options() const;

    ReportContext ctx_;
    Statement statement_;
    bool grouped_;
    kit::db::Transaction readTr_;
    std::unique_ptr<kit::db::DataSet> lines_;
    std::unique_ptr<kit::db::DataSetModel> model_;
    RunSelection run_;  // the period of the stored lines, once this window wrote them
};

}  // namespace reports::dre
