// La grabación de un artículo: la fila, y en un alta sus precios y su stock, con la copia del
// catálogo espejo; todo en una transacción.
#include "articles/clsArticulosFac.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include <QDateTime>
#include <QSet>

namespace {

using namespace basConexiones;

const QDateTime FechaVaciaArticulos(QDate(1900, 1, 1), QTime(0, 0));

// Lo que un artículo nuevo toma de la empresa para sus precios y su stock, leído en la transacción.
struct AltaCatalogo {
    QList<std::pair<qint64, qint64>> sublistas;   // (ListaId, SubListaId)
    QList<qint64> depositos;                      // vacía = el depósito 0
    QDateTime inicioStock;
};

AltaCatalogo LeerAltaCatalogo() {
    AltaCatalogo a;
    Recordset l = GetRsT(QStringLiteral("SELECT b.ListaId, b.SubListaId FROM listas a INNER JOIN SubListas b ON a.ListaId = b.ListaId "
                                        "ORDER BY b.ListaId, b.SubListaId"));
    for (; l.RecordCount() > 0 && !l.Eof(); l.MoveNext()) a.sublistas.append({l.Valor(0).toLongLong(), l.Valor(1).toLongLong()});
    Recordset d = GetRsT(QStringLiteral("SELECT DepositoId FROM DEPOSITOS ORDER BY DepositoId"));
    for (; d.RecordCount() > 0 && !d.Eof(); d.MoveNext()) a.depositos.append(d.Valor(0).toLongLong());
    if (a.depositos.isEmpty()) a.depositos.append(0);
    // La fecha del último reinicio del stock (la escribe "SQL_IniciaStock" en todas las filas).
    Recordset f = GetRsT(QStringLiteral("SELECT MAX(FechaStkInicial) FROM StockFac"));
    const QDateTime inicio = f.RecordCount() > 0 ? f.Valor(0).toDateTime() : QDateTime();
    a.inicioStock = inicio.isValid() ? inicio : FechaVaciaArticulos;
    return a;
}

// INSERT de varias filas por sentencia (los valores ligados, `porFila` por fila).
void InsertarFilasArticulo(const QString& tabla, const QString& columnas, int porFila, const QVariantList& valores) {
    constexpr int FilasPorSentencia = 100;
    const QString marcas = QLatin1Char('(') + QStringList(porFila, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    const int filas = int(valores.size()) / porFila;
    for (int desde = 0; desde < filas; desde += FilasPorSentencia) {
        const int n = std::min(FilasPorSentencia, filas - desde);
        Ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(tabla, columnas, QStringList(n, marcas).join(QLatin1Char(','))),
                 valores.mid(qsizetype(desde) * porFila, qsizetype(n) * porFila));
    }
}

void InsertarPreciosYStock(const QString& base, const QVariant& id, const Importe& precio, const AltaCatalogo& a) {
    QVariantList precios;
    for (const auto& [lista, sublista] : a.sublistas)
        precios << lista << sublista << id << 0 << 0 << QVariant::fromValue(precio);
    InsertarFilasArticulo(Tabla(base, QStringLiteral("PreciosFac")),
                          QStringLiteral("ListaId, SubListaId, ArticuloFacId, PorBonificacion, PorUtilidad, PreUnitario"), 6, precios);
    QVariantList stock;
    for (qint64 deposito : a.depositos)
        stock << id << deposito << 0 << 0 << 0 << FechaVaciaArticulos << 0 << a.inicioStock;
    InsertarFilasArticulo(Tabla(base, QStringLiteral("StockFac")),
                          QStringLiteral("ArticuloFacId, DepositoId, StkAnterior, StkActual, StkPedido, FechaCorte, StkInicial, "
                                         "FechaStkInicial"),
                          8, stock);
}

// La copia del artículo en la otra base: sus columnas principales como quedaron grabadas aquí (un
// Null, texto vacío o 0); la otra base le da su propia clave.
void CopiarArticuloEspejo(const QString& base, const QVariant& id) {
    static const QStringList textos{QStringLiteral("nombre"), QStringLiteral("movstock"), QStringLiteral("pideprecio"),
                                    QStringLiteral("estado"), QStringLiteral("formato"), QStringLiteral("codbarra")};
    static const QStringList columnas{QStringLiteral("codigo"),     QStringLiteral("nombre"),     QStringLiteral("seccionid"),
                                      QStringLiteral("lineaartid"), QStringLiteral("rubroartid"), QStringLiteral("afipivaid"),
                                      QStringLiteral("impvenid"),   QStringLiteral("impcomid"),   QStringLiteral("movstock"),
                                      QStringLiteral("pideprecio"), QStringLiteral("prebase"),    QStringLiteral("estado"),
                                      QStringLiteral("formato"),    QStringLiteral("impuestointid"), QStringLiteral("codbarra"),
                                      QStringLiteral("UnidadId"),   QStringLiteral("proveedorid")};
    const QString lista = columnas.join(QStringLiteral(", "));
    Recordset rs = GetRsT(QStringLiteral("SELECT %1 FROM ArticulosFac WHERE ArticuloFacId = ?").arg(lista), {id});
    QVariantList valores;
    for (int i = 0; i < columnas.size(); ++i) {
        const QVariant v = rs.Valor(i);
        if (!v.isNull()) valores << v;
        else if (textos.contains(columnas[i])) valores << QStringLiteral("");
        else valores << 0;
    }
    InsertarFilasArticulo(Tabla(base, QStringLiteral("ArticulosFac")), lista, int(columnas.size()), valores);
}

// La otra base del catálogo espejo: la de "DataBase" si no es la que está en uso, si no "Central2".
// Tiene que existir (nunca se crea); se registra como base de la empresa una vez.
QString BaseEspejoArticulos() {
    QString base = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("DataBase")).trimmed();
    if (base.compare(Sistema().strBase.trimmed(), Qt::CaseInsensitive) == 0)
        base = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("Central2")).trimmed();
    if (base.isEmpty() || base.compare(Sistema().strBase.trimmed(), Qt::CaseInsensitive) == 0 || !ExisteBase(base))
        throw ErrorErp::Negocio(QStringLiteral("No se encuentra la base de datos ") + base);
    static QSet<QString> registradas;   // la grabación corre en el hilo de las ventanas
    if (!registradas.contains(base.toLower())) {
        RegistrarBase(base, QStringLiteral("empresa"));
        registradas.insert(base.toLower());
    }
    return base;
}

// Los códigos de los artículos más nuevos de las dos bases tienen que coincidir.
void VerificarEspejoArticulos(const QString& base) {
    const QString sql = QStringLiteral("SELECT ArticuloFacId, Codigo FROM %1 ORDER BY ArticuloFacId DESC") + Limite(1);
    Recordset aca = GetRs(sql.arg(QStringLiteral("ArticulosFac")));
    Recordset alla = GetRs(sql.arg(Tabla(base, QStringLiteral("ArticulosFac"))));
    const QVariant a = aca.RecordCount() > 0 ? aca.Valor(1) : QVariant();
    const QVariant b = alla.RecordCount() > 0 ? alla.Valor(1) : QVariant();
    if (a.isNull() != b.isNull() || a.toLongLong() != b.toLongLong())
        Dialogos::Mensaje(QStringLiteral("Existe inconsistencia entre los codigos de los artículos"), Dialogos::Exclamacion);
}

} // namespace

bool clsArticulosFac::grabar() {
    try {
        espejo_ = Opcion(QStringLiteral("OpcionCatalogoEspejo")) ? BaseEspejoArticulos() : QString();
        GrabarFila();
        if (!espejo_.isEmpty()) VerificarEspejoArticulos(espejo_);
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac | .Grabar"))
}

void clsArticulosFac::AntesDeGrabar() {
    // Sin clave (0 o vacía) es un artículo nuevo.
    nuevo_ = rs_.RecordCount() > 0 && !rs_.Eof() && !rs_.Bof() && rs_.Fields(def_.clave).Value().toLongLong() == 0;
    const bool verificar = verificarCodigo_;
    verificarCodigo_ = false;
    if (!nuevo_ || !verificar) return;
    QString sql = QStringLiteral("SELECT codigo, nombre FROM articulosfac WHERE codigo = ?");
    Valores v{rs_.Fields(QStringLiteral("Codigo")).Value()};
    if (seccionCodigo_ != 0) {
        sql += QStringLiteral(" AND seccionid = ?");
        v << rs_.Fields(QStringLiteral("seccionid")).Value();
    }
    Recordset otro = GetRsT(sql, v);
    if (otro.RecordCount() > 0)
        throw ErrorErp::Negocio(QStringLiteral("El Código '") + otro.Valor(0).toString() +
                                QStringLiteral("' ya lo tiene asignado el artículo ") + otro.Valor(1).toString(),
                                QStringLiteral("Codigo"));
}

void clsArticulosFac::DespuesDeMandar() {
    if (!nuevo_) return;
    // La fila ya tiene la clave que le dio la base.
    const QVariant id = rs_.Fields(def_.clave).Value();
    const Importe precio = Importe::Desde(rs_.Fields(QStringLiteral("prebase")).Value());
    const AltaCatalogo alta = LeerAltaCatalogo();
    InsertarPreciosYStock(QString(), id, precio, alta);
    if (espejo_.isEmpty()) return;
    CopiarArticuloEspejo(espejo_, id);
    InsertarPreciosYStock(espejo_, id, precio, alta);
}
