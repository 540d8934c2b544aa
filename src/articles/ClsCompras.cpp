// ClsCompras: encabezado y renglones de una compra, su grabación con el movimiento de stock, los
// precios y el costo, y su anulación.
#include "articles/ClsCompras.h"
#include "treasury/AnulacionesDeCaja.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include <QDateTime>
#include <QHash>
#include <QWidget>

using namespace basConexiones;

namespace {

// Keeps one purchase, a header row plus its detail lines, and records it together with its effects
// on stock, prices and cost. The lines live in an editable recordset, and a second recordset holds
// them as they were loaded; recording moves the difference between the two, so FindDetalle must
// run before the lines of a recorded purchase are changed. AntesDeGrabar checks the header, and
// DespuesDeMandar, once the header has its number, stamps the lines, updates prices and stock and
// takes a fresh snapshot. Voiding reads the stored lines, reverses their stock and deletes the
// purchase.
DefinicionMantenimiento DefinicionCompras() {
    DefinicionMantenimiento d;
    d.modulo = QStringLiteral("clsCompras");
    d.tabla = QStringLiteral("Compras");
    d.clave = QStringLiteral("CompraId");
    d.tituloBusqueda = QStringLiteral("Compras");
    // COALESCE is needed on each part because joining text with a NULL gives NULL, which would
    // blank the whole number. The inner join leaves out purchases whose supplier is not in
    // Clientes, and ORDER BY 2 sorts by the composed text, not by numeric value.
    d.sqlBusqueda = QStringLiteral(
        "SELECT c.CompraId, COALESCE(c.Letra, '') || ' ' || CAST(COALESCE(c.Prefijo, 0) AS VARCHAR(12)) || '-' || "
        "CAST(COALESCE(c.Nro, 0) AS VARCHAR(12)) AS Nro, cl.Nombre AS Proveedor "
        "FROM Compras c INNER JOIN Clientes cl ON c.ProveedorId = cl.ClienteId ORDER BY 2");
    // Titles and field names are matched to the three columns of the query by position, so a
    // column added there needs an entry in both lists.
    d.titulosBusqueda = QStringLiteral("ID#,NroComprobante,Proveedor");
    d.camposBusqueda = QStringLiteral("CompraId,Nro,Proveedor");
    return d;
}

qint64 EnteroCompra(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

// El depósito donde entra y sale el stock de las compras de un artículo: el de la instalación
// (`DepositoCompras`) si el artículo tiene fila de stock allí, si no el más bajo del artículo;
// 0 = el artículo no tiene ninguna fila (no hay stock que mover).
qint64 DepositoDeCompra(qint64 articuloId, bool enTransaccion) {
    const QString elegido = basGeneral::OpcionInstalacion(QStringLiteral("DepositoCompras")).trimmed();
    // Inside a recording the reads go through GetRsT, so they belong to the open transaction;
    // otherwise plain GetRs is used.
    const auto leer = [&](const QString& sql, const Valores& v) { return enTransaccion ? GetRsT(sql, v) : GetRs(sql, v); };
    bool ok = false;
    const qint64 deposito = elegido.toLongLong(&ok);
    // A blank or non-numeric setting leaves ok false and goes straight to the lowest depot of the
    // article. So does a numeric one where the article has no stock row.
    if (ok) {
        Recordset r = leer(QStringLiteral("SELECT COUNT(*) FROM StockFac WHERE ArticuloFacId = ? AND DepositoId = ?"), {articuloId, deposito});
        if (r.RecordCount() > 0 && EnteroCompra(r.Valor(0)) > 0) return deposito;
    }
    Recordset r = leer(QStringLiteral("SELECT MIN(DepositoId), COUNT(*) FROM StockFac WHERE ArticuloFacId = ?"), {articuloId});
    // MIN without GROUP BY returns one row even when nothing matches, so the count tells whether
    // the article has stock rows. The answer for none is -1, which keeps depot 0 usable as a real
    // number; MoverStockCompras skips negative depots.
    if (r.RecordCount() == 0 || EnteroCompra(r.Valor(1)) == 0) return -1;
    return EnteroCompra(r.Valor(0));
}

// Mueve el stock de cada artículo en su depósito de compras (cantidades con signo, dentro de la
// transacción abierta).
void MoverStockCompras(const QHash<qint64, Importe>& movimientos) {
    for (auto it = movimientos.cbegin(); it != movimientos.cend(); ++it) {
        // Lines that cancel out, such as 10 loaded and 10 now, end in zero and need neither a
        // depot lookup nor an update.
        if (it.value().EsCero()) continue;
        const qint64 deposito = DepositoDeCompra(it.key(), true);
        if (deposito < 0) continue;
        // A NULL stock would stay NULL after adding to it, so it counts as 0: NULL plus 5 becomes
        // 5. The quantity already carries its sign, which lets the same statement serve for
        // entries and exits.
        Ejecutar(QStringLiteral("UPDATE StockFac SET StkActual = COALESCE(StkActual, 0) + ? WHERE ArticuloFacId = ? AND DepositoId = ?"),
                 {QVariant::fromValue(it.value()), it.key(), deposito});
    }
}

// Lo que una compra mueve de cada artículo: su tipo da el signo; una orden de compra, nada.
void SumarEfecto(QHash<qint64, Importe>& efecto, Recordset rs, int tipo, const QString& letra, int signo) {
    // Purchase orders leave the map untouched, both as the new state and as the loaded one.
    // Turning a recorded order into an invoice for 10 therefore moves the full 10, because nothing
    // is subtracted for the order.
    if (rs.IsNothing() || ClsCompras::EsOrden(letra) || rs.RecordCount() == 0) return;
    // Two signs are multiplied: the caller's (1 to apply, -1 to undo) and the type's (1 for type
    // 1, -1 for the others). Undoing a type 3 line of 4 gives -1 times -1, so 4 units come back.
    const Importe s = Importe::Desde(signo * (tipo == 1 ? 1 : -1));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const qint64 art = EnteroCompra(rs.Valor(QStringLiteral("ArticuloId")));
        if (art == 0) continue;
        // Lines of the same article add up under one key: 3 and 2 leave a single movement of 5.
        efecto[art] += Importe::Desde(rs.Valor(QStringLiteral("Cantidad"))) * s;
    }
}

// La cifra de una columna de importe o cantidad de un renglón: un número tal cual llega (importe,
// entero, real); un texto, leído entero como toda cifra escrita ("1.234,56" es 1234.56, "1,500" es
// 1500, "150,50" es 150.50). Lo que no es una cifra, o una que ningún importe puede tener, se dice
// con la columna y el renglón.
Importe CifraDeRenglon(const QVariant& valor, const QString& campo, qint64 renglon) {
    if (valor.typeId() != QMetaType::QString) return Importe::Desde(valor);
    const Formato::Cifra c = Formato::LeerCifra(valor.toString());
    // The error carries the column name as well as the message, so a bad figure stops here instead
    // of being stored as some other number.
    if (!c.Bien()) throw ErrorErp::Negocio(c.Aviso(QStringLiteral("El valor de %1 del renglón %2").arg(campo).arg(renglon)), campo);
    return c.valor;
}

} // namespace

ClsCompras::ClsCompras() : clsRegistro(DefinicionCompras()) {}

// ---- renglones

void ClsCompras::AbrirRenglonesVacios() {
    // The condition that is never true brings the columns without any row, ready for AddNew. The
    // loaded snapshot is dropped too, so lines of an earlier purchase can't be counted as stock to
    // give back.
    rsDetalle_ = GetRs(QStringLiteral("SELECT * FROM ComprasDetalle WHERE 1 = 0"), {}, true);
    rsCargado_ = Recordset();
}

bool ClsCompras::IrARenglon(qint64 lngNro) {
    // On success the cursor stays on the line found, and CamposA, SetCamposA and QuitarRenglon
    // then work on that current row. If two lines shared a number, the first in recordset order
    // would win.
    if (rsDetalle_.IsNothing() || rsDetalle_.RecordCount() == 0) return false;
    rsDetalle_.MoveFirst();
    for (; !rsDetalle_.Eof(); rsDetalle_.MoveNext())
        if (EnteroCompra(rsDetalle_.Valor(QStringLiteral("Nro"))) == lngNro) return true;
    return false;
}

QVariant ClsCompras::CamposA(qint64 lngNro, const QString& strCampoNombre) {
    try {
        if (rsDetalle_.IsNothing() || rsDetalle_.RecordCount() == 0)
            throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("La compra no tiene renglones"));
        // An unknown line number gives a null value, while a purchase with no lines at all raises
        // an error; callers have to expect both.
        if (!IrARenglon(lngNro)) return QVariant();
        const QVariant v = rsDetalle_.Valor(strCampoNombre);
        return strCampoNombre.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0 ? QVariant(v.toString().toUpper()) : v;
    }
    ERP_RELANZAR(QStringLiteral("clsCompras.CamposA"))
}

void ClsCompras::SetCamposA(qint64 lngNro, const QString& strCampoNombre, const QVariant& vntcampovalor) {
    try {
        if (rsDetalle_.IsNothing()) AbrirRenglonesVacios();
        // Writing to a number that does not exist creates the line, so the first column set for a
        // new line also adds it. The number is stored at once so that the next call finds the same
        // row.
        if (!IrARenglon(lngNro)) {
            rsDetalle_.AddNew();
            rsDetalle_.Fields(QStringLiteral("Nro")).SetValue(lngNro);
        }
        // The field is taken after the search or the AddNew, so it refers to the row that is now
        // current. Its column type, not the type of the value received, decides the conversion.
        Campo c = rsDetalle_.Fields(strCampoNombre);
        switch (c.Type()) {
        case Ado::adInteger:
        case Ado::adSmallInt:
        case Ado::adBigInt:
        case Ado::adTinyInt: {
            // A null stays null in number columns instead of turning into 0.
            c.SetValue(vntcampovalor.isNull() ? QVariant() : QVariant(Formato::PrefijoNumerico(vntcampovalor.toString()).toLongLong()));
            break;
        }
        case Ado::adNumeric:
        case Ado::adDecimal:
        case Ado::adCurrency:
        case Ado::adDouble:
        case Ado::adSingle: {
            if (vntcampovalor.isNull()) {
                c.SetValue(QVariant());
                break;
            }
            c.SetValue(QVariant::fromValue(CifraDeRenglon(vntcampovalor, strCampoNombre, lngNro)));
            break;
        }
        case Ado::adVarChar:
        case Ado::adChar:
        case Ado::adWChar:
        case Ado::adVarWChar: {
            // Unlike the number columns, a null arrives here as empty text. Trimming comes before
            // the cut, so outer spaces don't use up the column: "  abcdef" in a column of 4 is
            // stored as "abcd".
            QString t = vntcampovalor.toString().trimmed();
            if (strCampoNombre.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0) t = t.toUpper();
            if (c.DefinedSize() > 0 && t.size() > c.DefinedSize()) t = t.left(c.DefinedSize());
            c.SetValue(t);
            break;
        }
        default: c.SetValue(vntcampovalor); break;
        }
    }
    ERP_RELANZAR(QStringLiteral("clsCompras.SetCamposA"))
}

void ClsCompras::QuitarRenglon(qint64 lngNro) {
    // A number that is not there is ignored. The line stays in rsCargado_, which is how the next
    // recording knows that its stock must be given back.
    if (IrARenglon(lngNro)) rsDetalle_.Delete();
}

int ClsCompras::Renglones() const { return rsDetalle_.IsNothing() ? 0 : int(rsDetalle_.RecordCount()); }

// ---- encabezado

Recordset ClsCompras::Agregar() {
    Recordset rs = clsRegistro::Agregar();
    try {
        AbrirRenglonesVacios();
        const QDateTime hoy(Entorno::Ahora().date(), QTime(0, 0));
        // The three dates start as today at midnight, without a time part.
        for (const char* c : {"FComprobante", "Fvto", "FCarga"}) rs_.Fields(QLatin1String(c)).SetValue(hoy);
        rs_.Fields(QStringLiteral("borrado")).SetValue(0);
        // With cargada_ false, DespuesDeMandar subtracts nothing and the whole quantity of the new
        // purchase moves.
        cargada_ = false;
        tipoCargado_ = 0;
        letraCargada_.clear();
        return rs_;
    }
    ERP_RELANZAR(QStringLiteral("clsCompras.Agregar"))
}

bool ClsCompras::FindDetalle() {
    try {
        const qint64 id = EnteroCompra(Campos(QStringLiteral("CompraId")));
        // Two separate reads are made on purpose: the first is opened for editing, the second
        // stays as the stored state. Sharing one recordset would make the stock difference always
        // zero.
        rsDetalle_ = GetRs(QStringLiteral("SELECT * FROM ComprasDetalle WHERE CompraId = ? ORDER BY Nro, CompraDetalleId"), {id}, true);
        rsCargado_ = GetRs(QStringLiteral("SELECT * FROM ComprasDetalle WHERE CompraId = ?"), {id});
        // Type and letter are remembered along with the lines because they set the sign of the old
        // movement, and the user may change either before recording again.
        tipoCargado_ = int(EnteroCompra(Campos(QStringLiteral("TipoComprobanteId"))));
        letraCargada_ = Campos(QStringLiteral("Letra")).toString();
        cargada_ = id != 0;
        return rsDetalle_.RecordCount() > 0;
    }
    ERP_RELANZAR(QStringLiteral("clsCompras.FindDetalle"))
}

// Reads the stored rows, so line changes that have not been recorded don't appear. The inner join
// also leaves out lines whose article is not in ArticulosFac.
Recordset ClsCompras::MostrarDetalle() {
    try {
        return GetRs(QStringLiteral("SELECT a.Codigo, a.CodBarra, a.Nombre AS Articulo, d.Cantidad, d.Dto1, d.Dto2, d.Dto3, d.Dto4, d.Dto5, "
                                    "d.PrecioCompra, d.Margen, d.PrecioVenta, d.ArticuloId FROM ComprasDetalle d "
                                    "INNER JOIN ArticulosFac a ON d.ArticuloId = a.ArticuloFacId WHERE d.CompraId = ? ORDER BY d.Nro"),
                     {EnteroCompra(Campos(QStringLiteral("CompraId")))});
    }
    ERP_RELANZAR(QStringLiteral("clsCompras.MostrarDetalle"))
}

void ClsCompras::Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, const QVariant&) {
    try {
        AbrirBusqueda(def_.sqlBusqueda, {}, Txt1, Txt2, strBuscar);
        // After a search the lines are loaded at once, so the purchase found can be edited without
        // a separate FindDetalle.
        if (!rs_.IsNothing() && rs_.RecordCount() > 0) FindDetalle();
    }
    ERP_RELANZAR(QStringLiteral("clsCompras.Find"))
}

QString ClsCompras::PosicionarTxt(const QString& strTabla, const QString& strid) {
    // El proveedor se busca por la clave de Clientes.
    if (strid.compare(QLatin1String("ProveedorId"), Qt::CaseInsensitive) == 0) {
        const QVariant v = Campos(strid);
        // A null supplier, or one that is not in Clientes, gives empty text rather than an error.
        if (v.isNull()) return QString();
        Recordset r = GetRs(QStringLiteral("SELECT Nombre FROM Clientes WHERE ClienteId = ?"), {v});
        return r.RecordCount() > 0 ? r.Valor(0).toString() : QString();
    }
    return clsRegistro::PosicionarTxt(strTabla, strid);
}

// ---- grabación

bool ClsCompras::grabar() {
    // Asked before recording, because afterwards a transaction opened by the recording itself
    // would already be closed. When the caller owns the transaction nothing is printed here, as
    // its Commit is still to come.
    const bool propia = !HayTransaccion();
    try {
        GrabarFila();
    } catch (...) {
        ErrorErp e = Err::Actual();
        // Business errors keep their source untouched; the rest get this method added in front,
        // which leaves a trail of where they passed.
        if (e.Number != Err::Negocio) e.Source = QStringLiteral("clsCompras | .Grabar | ") + e.Source;
        throw e;
    }
    // Después del Commit (el propio): la vista previa. Una falla de la impresión no deshace nada.
    if (propia) Imprimir();
    return true;
}

void ClsCompras::AntesDeGrabar() {
    // DespuesDeMandar uses rsDetalle_ without testing it, so it must exist even for a purchase
    // recorded with no lines.
    if (rsDetalle_.IsNothing()) AbrirRenglonesVacios();
    const qint64 proveedor = EnteroCompra(Campos(QStringLiteral("ProveedorId")));
    if (proveedor == 0) throw ErrorErp::Negocio(QStringLiteral("Debe ingresar el proveedor de la compra"), QStringLiteral("ProveedorId"));
    const int tipo = int(EnteroCompra(Campos(QStringLiteral("TipoComprobanteId"))));
    if (tipo == 0) throw ErrorErp::Negocio(QStringLiteral("Debe elegir el tipo de comprobante"), QStringLiteral("TipoComprobanteId"));
    if (Campos(QStringLiteral("FCarga")).isNull()) SetCampos(QStringLiteral("FCarga"), QDateTime(Entorno::Ahora().date(), QTime(0, 0)));
}

void ClsCompras::DespuesDeMandar() {
    const qint64 compraId = EnteroCompra(Campos(QStringLiteral("CompraId")));
    // The lines and the stock depend on this number, so a zero stops the recording before any line
    // is touched.
    if (compraId == 0) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("La compra no recibió su número"));
    const int tipo = int(EnteroCompra(Campos(QStringLiteral("TipoComprobanteId"))));
    const QString letra = Campos(QStringLiteral("Letra")).toString();
    const bool orden = ClsCompras::EsOrden(letra);
    const qint64 proveedor = EnteroCompra(Campos(QStringLiteral("ProveedorId")));
    const QDateTime hoy(Entorno::Ahora().date(), QTime(0, 0));

    QHash<qint64, Importe> efecto;
    if (rsDetalle_.RecordCount() > 0) {
        for (rsDetalle_.MoveFirst(); !rsDetalle_.Eof(); rsDetalle_.MoveNext()) {
            // The lines of a new purchase were typed before it had a number, so they receive it
            // here, ahead of UpdateBatch.
            rsDetalle_.Fields(QStringLiteral("CompraId")).SetValue(compraId);
            const qint64 art = EnteroCompra(rsDetalle_.Valor(QStringLiteral("ArticuloId")));
            if (art == 0) throw ErrorErp::Negocio(QStringLiteral("Hay un renglón de la compra sin artículo"), QStringLiteral("ArticuloId"));
            if (rsDetalle_.Valor(QStringLiteral("Cantidad")).isNull()) rsDetalle_.Fields(QStringLiteral("Cantidad")).SetValue(QVariant::fromValue(Importe()));
            const Importe compra = Importe::Desde(rsDetalle_.Valor(QStringLiteral("PrecioCompra")));
            const Importe venta = Importe::Desde(rsDetalle_.Valor(QStringLiteral("PrecioVenta")));
            rsDetalle_.Fields(QStringLiteral("PrecioCompra")).SetValue(QVariant::fromValue(compra));
            rsDetalle_.Fields(QStringLiteral("PrecioVenta")).SetValue(QVariant::fromValue(venta));
            if (orden) continue;   // una orden de compra guarda sus precios y no mueve nada
            // The sale price reaches the price list just when the type is 1, it is not zero and it
            // differs from the purchase price. Bought at 100 and sold at 150, the list takes 150;
            // with 100 and 100, or with another type, the list is untouched and the line stores 0.
            if (tipo == 1 && !venta.EsCero() && compra != venta) {
                Ejecutar(QStringLiteral("UPDATE PreciosFac SET PreUnitario = ? WHERE ListaId = 1 AND SubListaId = 1 AND ArticuloFacId = ?"),
                         {QVariant::fromValue(venta), art});
            } else {
                rsDetalle_.Fields(QStringLiteral("PrecioVenta")).SetValue(QVariant::fromValue(Importe()));
            }
            // The cost, supplier and date change for any type that is not an order. A zero
            // purchase price leaves the article as it was.
            if (!compra.EsCero())
                Ejecutar(QStringLiteral("UPDATE ArticulosFac SET PreBase = ?, ProveedorId = ?, FecMod = ? WHERE ArticuloFacId = ?"),
                         {QVariant::fromValue(compra), proveedor, hoy, art});
        }
    }
    // El stock: lo que mueve ahora menos lo que movía como se cargó (los renglones quitados vuelven).
    Recordset actuales = rsDetalle_;
    // The new state adds and the loaded state subtracts. On an invoice going from 10 to 7 the
    // result is 7 - 10 = -3; a removed line of 5 leaves -5; changing 10 units from type 1 to type
    // 3 gives -10 - 10 = -20.
    SumarEfecto(efecto, actuales, tipo, letra, 1);
    if (cargada_) SumarEfecto(efecto, rsCargado_, tipoCargado_, letraCargada_, -1);
    MoverStockCompras(efecto);
    rsDetalle_.UpdateBatch();
    // Lo grabado pasa a ser lo cargado (una segunda grabación mueve solo la diferencia).
    rsCargado_ = GetRsT(QStringLiteral("SELECT * FROM ComprasDetalle WHERE CompraId = ?"), {compraId});
    tipoCargado_ = tipo;
    letraCargada_ = letra;
    cargada_ = true;
    compraGrabada_ = compraId;
}

// ---- anulación

// La anulación de un comprobante de caja anula las compras que pagó.
ERP_REGISTRAR { AnulacionesDeCaja::Rutinas().Registrar(QStringLiteral("Compras"), &ClsCompras::AnularEnTransaccion); }

void ClsCompras::AnularEnTransaccion(qint64 lngCompraId) {
    Transaccion t;
    // Type and letter must be read before the deletes, since they decide the sign of the stock to
    // return. If the purchase no longer exists, no stock moves and the deletes find nothing.
    Recordset cab = GetRsT(QStringLiteral("SELECT TipoComprobanteId, Letra FROM Compras WHERE CompraId = ?"), {lngCompraId});
    if (cab.RecordCount() > 0) {
        Recordset renglones = GetRsT(QStringLiteral("SELECT ArticuloId, Cantidad FROM ComprasDetalle WHERE CompraId = ?"), {lngCompraId});
        QHash<qint64, Importe> efecto;
        // With sign -1 an invoice of 10 takes 10 out of stock, and a type 3 purchase of 4 puts 4
        // back.
        SumarEfecto(efecto, renglones, int(EnteroCompra(cab.Valor(0))), cab.Valor(1).toString(), -1);
        MoverStockCompras(efecto);
    }
    Ejecutar(QStringLiteral("DELETE FROM ComprasDetalle WHERE CompraId = ?"), {lngCompraId});
    Ejecutar(QStringLiteral("DELETE FROM Compras WHERE CompraId = ?"), {lngCompraId});
    t.Commit();
}

void ClsCompras::AnulaCompras(qint64 lngCompraId) {
    try {
        AnularEnTransaccion(lngCompraId);
    } catch (...) {
        // The failure ends here in the error report. Code that must undo its own work when this
        // fails has to call AnularEnTransaccion instead.
        basError::ManejarError(QStringLiteral("clsCompras | AnulaCompras"), 0);
    }
}

void ClsCompras::Imprimir() {
    // Outside a recording there may be no number kept yet, so the current header supplies it; with
    // none in either place there is nothing to show.
    if (compraGrabada_ == 0) compraGrabada_ = EnteroCompra(Campos(QStringLiteral("CompraId")));
    if (compraGrabada_ == 0) return;
    const QDate fecha = Campos(QStringLiteral("FComprobante")).toDate();
    // The range is the single day of the voucher and the purchase number narrows it further.
    // GetResumenCompras handles its own failures, so a printing problem does not make grabar fail.
    GetResumenCompras(fecha, fecha, 0, 0, compraGrabada_, false);
}
