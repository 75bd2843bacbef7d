#!/usr/bin/python3
# Makes the small .xls workbooks the supplier-sheet tests read, one per sheet
# layout. Run once with Debian's python3-xlwt (/usr/bin/python3 make_fixtures.py);
# the .xls files are committed, neither the build nor the tests run this.
# Each sheet has its heading row, a row whose figures are number cells and a
# row whose figures are texts of numbers written the Brazilian way ("12,5").
import os
import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))

SHEETS = {
    # A GRUPO, B C_FABRICANTE, C DESCRICAO, D MARCA, E UN, F CUSTO, G FORNCEDOR, H EAN, I PESO, J NCM
    "excels.xls": [
        ["GRUPO", "COD", "DESCRICAO", "MARCA", "UN", "CUSTO", "FORNECEDOR", "EAN", "PESO", "NCM"],
        ["CUBAS", "X1", "CUBA INOX", "INOX", "PC", 100, "FORN", "", "", "7324"],
        ["CUBAS", "X2", "CUBA LOUCA", "LOUCA", "PC", "12,5", "FORN", "", "", "6910"],
    ],
    # A GRUPO ... E UN, F FORNCEDOR, G M2_CX, H PC_CX, I PESO, J M2_PALLET, K CX_PALLET,
    # L KG_PALLET, M NCM, N EAN, O CUSTO, P FRETE
    "excelkv.xls": [
        ["GRUPO", "COD", "DESCRICAO", "MARCA", "UN", "FORNECEDOR", "M2/CX", "PC/CX", "PESO",
         "M2/PALLET", "CX/PALLET", "KG/PALLET", "NCM", "EAN", "CUSTO", "FRETE"],
        ["PISOS", "K1", "PORCELANATO A", "MARCA", "PC", "FORN", "", 4, 30, "", "", "", "6907", "", 100, ""],
        ["PISOS", "K2", "PORCELANATO B", "MARCA", "PC", "FORN", "", "4", "30", "", "", "", "6907", "", "12,5", ""],
    ],
    # A GRUPO, B C_FABRICANTE, C FORNCEDOR, D MARCA, E DESCRICAO, F UN, G M2_CX, H FRETE (the sale
    # price), I CUSTO, J PESO, K CX_PALLET, L EAN, M NCM
    "excelqd.xls": [
        ["GRUPO", "COD", "FORNECEDOR", "MARCA", "DESCRICAO", "UN", "M2/CX", "PRECO", "CUSTO", "PESO",
         "CX/PALLET", "EAN", "NCM"],
        ["PISOS", "Q1", "FORN", "MARCA", "PISO A", "M2", 2, 89.9, 40, "", "", "", "6907"],
        ["PISOS", "Q2", "FORN", "MARCA", "PISO B", "M2", "2", "89,9", "12,5", "", "", "", "6907"],
    ],
    # A (ignored), B MATERIAL, C VALOR
    "excel_atualizar.xls": [
        ["", "MATERIAL", "VALOR"],
        ["", "M1", 90],
        ["", "M2", "50,5"],
    ],
    # A (ignored), B GRUPO, C C_FABRICANTE, D DESCRICAO, E UN, F NCM, G CUSTO
    "excel_incluir.xls": [
        ["", "GRUPO", "COD", "DESCRICAO", "UN", "NCM", "CUSTO"],
        ["", "CUBAS", "I1", "CUBA A", "PC", "7324", 100],
        ["", "CUBAS", "I2", "CUBA B", "PC", "7324", "12,5"],
    ],
}

for name, rows in SHEETS.items():
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Planilha1")
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            if value != "":
                sheet.write(r, c, value)
    book.save(os.path.join(HERE, name))
