// "Exportador de Excel para Firebird", the shape three variants share:
// TF_Excels (general), TF_ExcelKv and TF_ExcelQD (made for two customer
// firms). "Preparar - XLS" reads the workbook into the grid, "Criar Arquivo"
// stages its rows, "Exportar" checks them all and writes the products.
#pragma once

#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"
#include "purchasing/workbooks/SheetImport.h"

#include <QDialog>
#include <memory>

class QTableWidget;

namespace Ui {
class TF_ExcelShape;
}

namespace purchasing::workbooks {

class TF_ExcelShape : public QDialog {
    Q_OBJECT
public:
    TF_ExcelShape(Context ctx, Shape shape, QWidget* parent = nullptr);
    ~TF_ExcelShape() override;

    void BitBtn1Click();  // "Preparar - XLS"
    void Button2Click();  // "Criar Arquivo"
    void BitBtn2Click();  // "Exportar"
    void BitBtn4Click();  // "Imprimir" (TF_Excels)
    ShapeOptions options() const;

    const Sheet& sheet() const { return sheet_; }
    std::unique_ptr<Ui::TF_ExcelShape> ui;

private:
    void emptyStaged();

    Context ctx_;
    Shape shape_;
    Sheet sheet_;
    std::unique_ptr<ListGrid> staged_;
};

class TF_ExcelKv : public TF_ExcelShape {
    Q_OBJECT
public:
    explicit TF_ExcelKv(Context ctx, QWidget* parent = nullptr);
};
class TF_ExcelQD : public TF_ExcelShape {
    Q_OBJECT
public:
    explicit TF_ExcelQD(Context ctx, QWidget* parent = nullptr);
};
class TF_Excels : public TF_ExcelShape {
    Q_OBJECT
public:
    explicit TF_Excels(Context ctx, QWidget* parent = nullptr);
};

// The grid of a read sheet.
void showSheet(const Sheet& sheet, QTableWidget* grid);
// A memo printed under its title ("Pag.:" and the page number).
void printMemo(const QString& company, const QString& title, const QString& text, QWidget* parent);

}  // namespace purchasing::workbooks
