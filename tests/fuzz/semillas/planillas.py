# Los libros de partida de las semillas de planillas, escritos con openpyxl (la biblioteca de Python
# que escribe .xlsx): un extracto de banco como lo baja un banco y lo retoca quien concilia, con fechas
# con formato de fecha, textos con acentos (compartidos), importes, una fórmula y una segunda hoja; el
# mismo libro con la segunda hoja a la vista; y uno con un gráfico como pestaña a la vista.
#
#   /usr/bin/python3 tests/fuzz/semillas/planillas.py CARPETA
import datetime
import sys

from openpyxl import Workbook
from openpyxl.chart import BarChart, Reference
from openpyxl.styles import Font

carpeta = sys.argv[1]


def extracto(wb):
    hoja = wb.active
    hoja.title = "Extracto"
    hoja.append(["Fecha", "Concepto", "Débito", "Crédito", "Saldo"])
    for celda in hoja[1]:
        celda.font = Font(bold=True)
    movimientos = [
        (datetime.date(2024, 3, 1), "SALDO ANTERIOR", None, None),
        (datetime.date(2024, 3, 4), "DEPÓSITO EFECTIVO SUC. RAFAELA", None, 15000.5),
        (datetime.date(2024, 3, 5), "CHEQUE 00012345 COMPENSACIÓN", 3200, None),
        (datetime.date(2024, 3, 6), "TRANSFERENCIA CUIT 20-12345678-6", None, 1250.75),
        (datetime.date(2024, 3, 8), "COMISIÓN MANTENIMIENTO CUENTA", 850.1, None),
        (datetime.date(2024, 3, 11), "IVA 21% S/COMISIÓN", 178.52, None),
        (datetime.date(2024, 3, 12), "DÉBITO AUTOMÁTICO ENERGÍA", 4321, None),
        (datetime.date(2024, 3, 15), "ACREDITACIÓN HABERES", None, 98765.43),
        (datetime.date(2024, 3, 18), "IMPUESTO LEY 25413 DÉB.", 25.93, None),
        (datetime.date(2024, 3, 20), "PAGO TARJETA", 12000, None),
        (datetime.date(2024, 3, 28), "INTERESES A FAVOR", None, 3.01),
    ]
    for i, (fecha, concepto, debito, credito) in enumerate(movimientos, start=2):
        hoja.cell(row=i, column=1, value=fecha).number_format = "dd/mm/yyyy"
        hoja.cell(row=i, column=2, value=concepto)
        if debito is not None:
            hoja.cell(row=i, column=3, value=debito)
        if credito is not None:
            hoja.cell(row=i, column=4, value=credito)
        hoja.cell(row=i, column=5, value=100000 if i == 2 else f"=E{i - 1}-C{i}+D{i}")
    hoja.column_dimensions["B"].width = 36
    notas = wb.create_sheet("Notas")
    notas["A1"] = "Conciliado por"
    notas["B1"] = "Tesorería"
    notas["A2"] = "Revisado"
    notas["B2"] = True
    return hoja


wb = Workbook()
extracto(wb)
wb.save(f"{carpeta}/openpyxl.xlsx")

wb = Workbook()
extracto(wb)
wb.active = 1
wb.save(f"{carpeta}/openpyxl_hoja_activa.xlsx")

wb = Workbook()
hoja = extracto(wb)
grafico = wb.create_chartsheet("Gráfico1")
barras = BarChart()
barras.add_data(Reference(hoja, min_col=3, min_row=1, max_row=12), titles_from_data=True)
barras.set_categories(Reference(hoja, min_col=1, min_row=2, max_row=12))
grafico.add_chart(barras)
wb.active = 2
wb.save(f"{carpeta}/openpyxl_grafico.xlsx")
