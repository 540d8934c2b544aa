/*
 * Sets up price, stock, currency and numbering data for article and invoicing tests, checks the
 * articles, and supplies two child processes. The builders write rows without going through the
 * business classes, while HijoArticulos saves through clsArticulosFac and HijoNumeracion takes
 * numbers through basNumeracionVentas. articulosIncompletos compares each article with the
 * sublists and deposits present, which shows whether a save that was cut short left something
 * behind. User options live in globals, so a value set here stays for whatever runs later in the
 * same process until it is cleared.
 */
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "articles/clsArticulosFac.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basNumeracionVentas.h"
#include <cstdio>

using namespace basConexiones;

void crearLista(qint64 listaId, const QString& nombre) {
    EjecutarDirecto(QStringLiteral("INSERT INTO listas (ListaId, codigo, nombre) VALUES (?, ?, ?)"),
                    {listaId, QString::number(listaId), nombre});
}

void crearSubLista(qint64 listaId, qint64 subListaId, const QString& nombre, const QString& estado) {
    EjecutarDirecto(QStringLiteral("INSERT INTO SubListas (SubListaId, ListaId, codigo, nombre, estado) VALUES (?, ?, ?, ?, ?)"),
                    {subListaId, listaId, QString::number(subListaId), nombre, estado});
}

void crearDeposito(qint64 depositoId, const QString& nombre, const QString& estado) {
    EjecutarDirecto(QStringLiteral("INSERT INTO DEPOSITOS (DepositoId, codigo, nombre, estado) VALUES (?, ?, ?, ?)"),
                    {depositoId, QString::number(depositoId), nombre, estado});
}

qint64 crearArticulo(const ArticuloPrueba& a) {
    const qint64 id = crearFila(QStringLiteral("ArticulosFac"), QStringLiteral("ArticuloFacId"), a.columnas);
    // The article goes in first because each price row needs its id. The discount is fixed at 0;
    // only margin and unit price come from the test.
    for (const auto& [lista, sublista, preunitario, utilidad] : a.precios)
        EjecutarDirecto(QStringLiteral("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, "
                                       "PreUnitario) VALUES (?, ?, ?, 0, ?, ?)"),
                        {lista, sublista, id, QVariant::fromValue(utilidad), QVariant::fromValue(preunitario)});
    return id;
}

void crearStock(qint64 articulo, qint64 deposito, const Importe& cantidad) {
    EjecutarDirecto(QStringLiteral("INSERT INTO StockFac (ArticuloFacId, DepositoId, StkActual) VALUES (?, ?, ?)"),
                    {articulo, deposito, QVariant::fromValue(cantidad)});
}

qint64 crearSeccionEnMoneda(const QString& nombre, qint64 monedaId, const QVariant& cotizacion) {
    // Any currency with that id is removed first, so the given rate is the one that remains.
    EjecutarDirecto(QStringLiteral("DELETE FROM monedas WHERE monedaid = ?"), {monedaId});
    EjecutarDirecto(QStringLiteral("INSERT INTO monedas (monedaid, nombre, simbolo, cotizacion) VALUES (?, ?, ?, ?)"),
                    {monedaId, QStringLiteral("MONEDA %1").arg(monedaId), QStringLiteral("U$S"), cotizacion});
    // The section code derives from the currency: currency 2 gives code 92, so two sections in the
    // same currency share a code.
    return crearFila(QStringLiteral("Seccion"), QStringLiteral("Seccionid"),
                     {{QStringLiteral("Nombre"), nombre}, {QStringLiteral("Codigo"), 90 + monedaId}, {QStringLiteral("Estado"), QStringLiteral("A")},
                      {QStringLiteral("SeccionMonedaId"), monedaId}});
}

QStringList articulosIncompletos() {
    QStringList problemas;
    // Only sublists whose list exists count. With 3 such sublists and 2 deposits, an article is
    // complete with 3 price rows and 2 stock rows.
    const qint64 sublistas =
        GetRs(QStringLiteral("SELECT COUNT(*) FROM listas a INNER JOIN SubListas b ON a.ListaId = b.ListaId")).Valor(0).toLongLong();
    // Without deposits, one stock row per article is still expected.
    const qint64 depositos = std::max<qint64>(1, GetRs(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS")).Valor(0).toLongLong());
    Recordset r = GetRs(QStringLiteral("SELECT a.ArticuloFacId, (SELECT COUNT(*) FROM PreciosFac p WHERE p.ArticuloFacId = a.ArticuloFacId), "
                                       "(SELECT COUNT(*) FROM StockFac s WHERE s.ArticuloFacId = a.ArticuloFacId) FROM ArticulosFac a "
                                       "ORDER BY a.ArticuloFacId"));
    for (; r.RecordCount() > 0 && !r.Eof(); r.MoveNext())
        if (r.Valor(1).toLongLong() != sublistas || r.Valor(2).toLongLong() != depositos)
            problemas << QStringLiteral("artículo %1: %2 precios, %3 stock")
                             .arg(r.Valor(0).toLongLong())
                             .arg(r.Valor(1).toLongLong())
                             .arg(r.Valor(2).toLongLong());
    // The reverse check looks for price or stock rows whose article does not exist. It gives one
    // message per table, not per row.
    for (const char* tabla : {"PreciosFac", "StockFac"})
        if (GetRs(QStringLiteral("SELECT COUNT(*) FROM %1 x WHERE NOT EXISTS (SELECT 1 FROM ArticulosFac a WHERE a.ArticuloFacId = "
                                 "x.ArticuloFacId)")
                      .arg(QLatin1String(tabla)))
                .Valor(0)
                .toLongLong() > 0)
            problemas << QStringLiteral("%1 sin artículo").arg(QLatin1String(tabla));
    return problemas;
}

void crearNumeradores(const NumeradoresPrueba& n) {
    crearFila(QStringLiteral("numeros"), QStringLiteral("coduse"), n.columnas, Sistema().strBaseSistema);
}

QVariant contadorUsuario(qint64 usuario, const QString& columna) {
    // The column name is part of the SQL text because an identifier cannot be bound as a
    // parameter; the user is bound.
    return GetRs(QStringLiteral("SELECT %1 FROM %2 WHERE coduse = ?").arg(columna, Tabla(Sistema().strBaseSistema, QStringLiteral("numeros"))),
                 {usuario})
        .Valor(0);
}

void fijarOpcionUsuario(int n, const QString& valor) {
    while (Globales::OpcionesUsuario.size() <= CantidadOpcionesUsuario) Globales::OpcionesUsuario << QString();
    // The list has been padded with empty options at least up to index CantidadOpcionesUsuario, so
    // n may run from 0 to that value.
    Globales::OpcionesUsuario[n] = valor;
    // SeccionUsuario holds a second copy of option 43, and both must change together;
    // limpiarOpcionesUsuario clears both for the same reason.
    if (n == 43) SeccionUsuario = valor;
}

void limpiarOpcionesUsuario() {
    Globales::OpcionesUsuario.clear();
    SeccionUsuario.clear();
}

int HijoArticulos(const QStringList&) {
    // <programa> articulos <cadena>
    SistemaDePrueba sistema;
    // Starts after the highest code: with 12 stored it begins at 13, with an empty table at 1. A
    // child started again goes on where the table ends.
    const qint64 primero = GetRs(QStringLiteral("SELECT COALESCE(MAX(Codigo), 0) FROM ArticulosFac")).Valor(0).toLongLong() + 1;
    for (qint64 codigo = primero;; ++codigo) {
        clsArticulosFac art;
        art.Agregar();
        art.SetCampos(QStringLiteral("Codigo"), codigo);
        art.SetCampos(QStringLiteral("Nombre"), QStringLiteral("ARTICULO %1").arg(codigo));
        art.SetCampos(QStringLiteral("prebase"), 150);
        art.grabar();
        // Written only after grabar has returned, so an id is never announced before its save.
        std::printf("ok %lld\n", static_cast<long long>(art.Campos(QStringLiteral("ArticuloFacId")).toLongLong()));
        std::fflush(stdout);
    }
}

int HijoNumeracion(const QStringList& a) {
    // <programa> numeracion <cadena> <usuario> <veces> <electronica S/N>
    SistemaDePrueba sistema;
    Sistema().UsuarioId = qint16(a.value(3).toInt());
    fijarOpcionUsuario(26, QStringLiteral("FACTURA A:11"));
    fijarOpcionUsuario(29, QStringLiteral("20"));
    fijarOpcionUsuario(64, a.value(5));
    for (int i = 0; i < a.value(4).toInt(); ++i) {
        // The number is taken and its CabFac row inserted inside one transaction, with Commit
        // last. Moving TomarNumero out of it would let a number be used up without its invoice row
        // if the process stopped in between.
        Transaccion t;
        const NumeroVenta n = basNumeracionVentas::TomarNumero(QStringLiteral("FC"), QStringLiteral("A"));
        Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, usuarioid_c, asient_c, estado_c) "
                                "VALUES (?, ?, ?, ?, ?, ?, 'A')"),
                 {n.tipo, n.letra, n.punto, n.numero, Sistema().UsuarioId, n.asiento});
        t.Commit();
    }
    return 0;
}
