/*
 * Gathers new rows for one table in memory and writes them in groups. Nueva opens a row and notes
 * its sheet row, and Poner and PonerTexto fill that row and use the number in their failures, so
 * Nueva has to come first. No destructor writes what is pending: the load must end with Grabar.
 */
#include "tools/LoteAltasPlanilla.h"
#include "core/datos/basConexiones.h"
#include "tools/PlanillaImportacion.h"

LoteAltasPlanilla::LoteAltasPlanilla(const QString& tabla, const PlanillaImportacion& libro, int tamanio)
    : libro_(libro), tamanio_(std::max(1, tamanio)) {
    // La tabla viene del código, nunca de la planilla.
    rs_ = basConexiones::GetRsT(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
}

void LoteAltasPlanilla::Nueva(int filaPlanilla) {
    // With the default size, the 501st call writes the first 500 rows before adding its own, so a
    // half-filled row is not sent.
    if (pendientes_ >= tamanio_) Grabar();
    rs_.AddNew();
    ++pendientes_;
    fila_ = filaPlanilla;
}

void LoteAltasPlanilla::Poner(const QString& campo, const QVariant& valor, int col) {
    try {
        rs_.Fields(campo).SetValue(valor);
    } catch (const ErrorErp& e) {
        // Only an overflow becomes a failure of the cell; other errors pass through unchanged.
        if (e.Number != Err::Desborde) throw;
        throw libro_.Falla(fila_, col, e.Description);
    }
}

void LoteAltasPlanilla::Comprobar(const QString& campo, const QVariant& valor, int fila, int col) {
    try {
        Recordset::ExigirQueQuepa(rs_.Fields(campo).Info(), valor);
    } catch (const ErrorErp& e) {
        if (e.Number != Err::Desborde) throw;
        throw libro_.Falla(fila, col, e.Description);
    }
}

int LoteAltasPlanilla::Largo(const QString& campo) {
    const Campo c = rs_.Fields(campo);
    const int t = c.Type();
    const bool texto = t == Ado::adVarChar || t == Ado::adChar || t == Ado::adVarWChar || t == Ado::adWChar ||
                       t == Ado::adLongVarChar || t == Ado::adLongVarWChar;
    // A declared size of 100000 or more counts as no limit and returns 0, which makes PonerTexto
    // skip its check.
    return texto && c.DefinedSize() > 0 && c.DefinedSize() < 100000 ? c.DefinedSize() : 0;
}

void LoteAltasPlanilla::PonerTexto(const QString& campo, const QString& texto, int col) {
    const int largo = Largo(campo);
    if (largo > 0 && texto.size() > largo)
        throw libro_.Falla(fila_, col, QStringLiteral("el texto tiene %1 caracteres y la columna %2 admite %3")
                                           .arg(texto.size()).arg(campo).arg(largo));
    Poner(campo, texto, col);
}

void LoteAltasPlanilla::Grabar() {
    if (pendientes_ == 0) return;
    rs_.UpdateBatch();
    pendientes_ = 0;
}

QVariant LoteAltasPlanilla::Valor(const QString& campo) { return rs_.Valor(campo); }
