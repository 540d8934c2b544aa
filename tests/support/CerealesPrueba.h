#pragma once
// Constructores de cereales para las pruebas: especies de granos, cartas de porte (con su vale de
// acarreo), contratos con su cuenta de kilos y la cuenta de granos de los productores con sus
// documentos de origen. Lo que llega con los datos de la instalación (ventas, comprobantes de
// corredores, fijaciones, certificados, boletos) se arma acá como lo traen esos datos.
//
//   crearEspecie(2, "MAIZ");
//   const qint64 cp = crearCartaPorte(CartaPortePrueba(1, 345).emision(QDate(2024, 3, 4)).transportista(t)
//                                         .especie(2).vale(5001, 1000));
//   const qint64 c = crearContrato(ContratoPrueba("C-100", comprador, 2).corredor(corredor).pactados(100000));
//   crearMovimientoKg(MovimientoKgPrueba(c, QDate(2024, 3, 4)).entrega(30000, 1, 345, cp));
//   crearMovimientoKg(MovimientoKgPrueba(c, QDate(2024, 3, 9)).venta(20000).fijacion(f));
//   crearMovimientoKg(MovimientoKgPrueba(c, QDate(2024, 3, 9)).comprobante(8, QDate(2024, 3, 10), 3, 77).haber(500));
//   crearMovimientoProductor(MovimientoProductorPrueba(productor, 1, cp, QDate(2024, 3, 4)).debe(30000));
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

/// Una especie de granos (ONCCAEspecies, la clave la da quien la crea).
void crearEspecie(int especieId, const QString& nombre);

/// Una carta de porte: clase 2 (entrada en formulario propio), no borrada, con su punto y número.
struct CartaPortePrueba {
    CartaPortePrueba(int prefijo, qint64 nro) {
        columnas[QStringLiteral("Prefijo")] = prefijo;
        columnas[QStringLiteral("Nro")] = nro;
        columnas[QStringLiteral("TipoCartaPorte")] = 2;
    }
    CartaPortePrueba& tipo(int t) { return columna(QStringLiteral("TipoCartaPorte"), t); }
    CartaPortePrueba& emision(const QDate& d) { return fecha(QStringLiteral("FEmision"), d); }
    CartaPortePrueba& especie(int id) { return columna(QStringLiteral("ONCCAEspecieId"), id); }
    CartaPortePrueba& transportista(qint64 clienteId) { return columna(QStringLiteral("TransportistaId"), clienteId); }
    CartaPortePrueba& camion(qint64 clienteCamionId) { return columna(QStringLiteral("ClienteCamionId"), clienteCamionId); }
    CartaPortePrueba& remitente(qint64 clienteId) { return columna(QStringLiteral("RemitenteId"), clienteId); }
    CartaPortePrueba& origen(qint64 clienteCampoId) { return columna(QStringLiteral("ProcedCampoId"), clienteCampoId); }
    /// El vale de acarreo: su número y su importe (y la tarifa, si se da).
    CartaPortePrueba& vale(qint64 nroVale, const QVariant& importe, const QVariant& tarifa = QVariant()) {
        columna(QStringLiteral("NroVale"), nroVale);
        columna(QStringLiteral("Tarifa"), tarifa);
        return columna(QStringLiteral("ImporteVale"), importe);
    }
    /// Kilos netos descargados.
    CartaPortePrueba& kilos(const QVariant& k) { return columna(QStringLiteral("PesoNetoDescarga"), k); }
    /// El vale ya aplicado a un pago: CPAsociadaId 1, la fecha de pago y el comprobante.
    CartaPortePrueba& pagado(const QDate& d, const QString& comprobante) {
        columna(QStringLiteral("CPAsociadaId"), 1);
        columna(QStringLiteral("NroFacVale"), comprobante);
        return fecha(QStringLiteral("FPagoVale"), d);
    }
    CartaPortePrueba& fecha(const QString& nombre, const QDate& d) { return columna(nombre, QDateTime(d, QTime(0, 0))); }
    CartaPortePrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Graba la carta y devuelve su CartaPorteId.
qint64 crearCartaPorte(const CartaPortePrueba& c);

/// Una clase de movimiento de kilos (TiposMovimientos; la 1 y la 2 ya están).
void crearTipoMovimiento(int id, const QString& nombre);

/// Un contrato de granos: su número, comprador y especie; no cumplido ni recibido, no de exportación.
struct ContratoPrueba {
    ContratoPrueba(const QString& nro, qint64 comprador, int especie) {
        columnas[QStringLiteral("NroContrato")] = nro;
        columnas[QStringLiteral("CompradorId")] = comprador;
        columnas[QStringLiteral("ONCCAEspecieId")] = especie;
    }
    ContratoPrueba& corredor(qint64 id) { return columna(QStringLiteral("CorredorId"), id); }
    ContratoPrueba& cosecha(const QString& c) { return columna(QStringLiteral("Cosecha"), c); }
    /// Kilos pactados (Null: sin darlos).
    ContratoPrueba& pactados(const QVariant& kg) { return columna(QStringLiteral("KgPactados"), kg); }
    ContratoPrueba& recibido() { return columna(QStringLiteral("Recibido"), 1); }
    ContratoPrueba& exportacion() { return columna(QStringLiteral("Exportacion"), 1); }
    ContratoPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Graba el contrato y devuelve su ContratoId.
qint64 crearContrato(const ContratoPrueba& c);

/// Una fijación de precio de un contrato (Fijaciones).
struct FijacionPrueba {
    FijacionPrueba(qint64 contrato, const QDate& fecha, const QVariant& kg) {
        columnas[QStringLiteral("ContratoId")] = contrato;
        columnas[QStringLiteral("FOperacion")] = QDateTime(fecha, QTime(0, 0));
        columnas[QStringLiteral("Kg")] = kg;
    }
    FijacionPrueba& precio(const QVariant& p) { return columna(QStringLiteral("Precio"), p); }
    FijacionPrueba& observaciones(const QString& obs, const QString& condicion) {
        columna(QStringLiteral("Observaciones"), obs);
        return columna(QStringLiteral("CondicionVenta"), condicion);
    }
    FijacionPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
qint64 crearFijacion(const FijacionPrueba& f);

/// Un comprobante de corredor de un contrato (ComprobantesCorredor).
struct ComprobanteCorredorPrueba {
    ComprobanteCorredorPrueba(qint64 contrato, int clase, const QDate& fecha) {
        columnas[QStringLiteral("ContratoId")] = contrato;
        columnas[QStringLiteral("TipoMovimientoId")] = clase;
        columnas[QStringLiteral("Fecha")] = QDateTime(fecha, QTime(0, 0));
    }
    ComprobanteCorredorPrueba& fijacion(qint64 id) { return columna(QStringLiteral("FijacionId"), id); }
    ComprobanteCorredorPrueba& observaciones(const QString& t) { return columna(QStringLiteral("Observaciones"), t); }
    ComprobanteCorredorPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
qint64 crearComprobanteCorredor(const ComprobanteCorredorPrueba& c);

/// Un renglón de la cuenta de kilos de un contrato (CtaCteKg): por omisión una entrega (clase 1) en
/// cero, confirmado 0 y no borrado.
struct MovimientoKgPrueba {
    MovimientoKgPrueba(qint64 contrato, const QDate& fecha) {
        columnas[QStringLiteral("ContratoId")] = contrato;
        columnas[QStringLiteral("FMovimiento")] = QDateTime(fecha, QTime(0, 0));
        columnas[QStringLiteral("TipoMovimientoId")] = 1;
        columnas[QStringLiteral("Debe")] = 0;
        columnas[QStringLiteral("Haber")] = 0;
    }
    /// La entrega de una carta de porte: clase 1 con sus kilos en Debe, su punto, su número y la carta.
    MovimientoKgPrueba& entrega(const QVariant& kilos, qint64 prefijo, qint64 nro, const QVariant& carta = QVariant()) {
        columna(QStringLiteral("Prefijo"), prefijo);
        columna(QStringLiteral("Nro"), nro);
        columna(QStringLiteral("CartaPorteId"), carta);
        return debe(kilos);
    }
    /// Una venta: clase 2 con sus kilos en Haber.
    MovimientoKgPrueba& venta(const QVariant& kilos) {
        tipo(2);
        return haber(kilos);
    }
    /// El comprobante de corredor que produjo el renglón: su clase (ComprobSecId), fecha, punto y número.
    MovimientoKgPrueba& comprobante(int clase, const QDate& fecha, qint64 prefijo, qint64 nro) {
        columna(QStringLiteral("ComprobSecId"), clase);
        columna(QStringLiteral("FComprobSec"), QDateTime(fecha, QTime(0, 0)));
        columna(QStringLiteral("PrefijoSec"), prefijo);
        return columna(QStringLiteral("NroSec"), nro);
    }
    /// Kilos, precio por quintal, monto y bonificación del comprobante de corredor.
    MovimientoKgPrueba& liquidacion(const QVariant& kilos, const QVariant& precio, const QVariant& monto,
                                    const QVariant& bonif = QVariant()) {
        columna(QStringLiteral("Kilos"), kilos);
        columna(QStringLiteral("PrecioQuintal"), precio);
        columna(QStringLiteral("MontoTotal"), monto);
        return columna(QStringLiteral("BonifDto"), bonif);
    }
    MovimientoKgPrueba& tipo(int t) { return columna(QStringLiteral("TipoMovimientoId"), t); }
    MovimientoKgPrueba& debe(const QVariant& v) { return columna(QStringLiteral("Debe"), v); }
    MovimientoKgPrueba& haber(const QVariant& v) { return columna(QStringLiteral("Haber"), v); }
    MovimientoKgPrueba& fijacion(qint64 id) { return columna(QStringLiteral("FijacionId"), id); }
    MovimientoKgPrueba& deCorredor(qint64 comprobanteCorredorId) { return columna(QStringLiteral("ComprobanteCorredorId"), comprobanteCorredorId); }
    MovimientoKgPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Graba el renglón y devuelve su CtaCteKgId.
qint64 crearMovimientoKg(const MovimientoKgPrueba& m);

/// Documentos de origen de la cuenta de productores (la especie y la cosecha son las suyas):
/// certificado de depósito (CertificadosDeposito), transferencia o retiro (RT), boleto de venta
/// (Boletos) y transferencia entre subcuentas (TransfCtas). Devuelven su clave.
qint64 crearCertificadoDeposito(int especie, const QString& cosecha, qint64 depositante = 0);
qint64 crearRT(int especie, const QString& cosecha, qint64 depositante = 0, qint64 receptor = 0, bool retira = false);
qint64 crearBoleto(int especie, const QString& cosecha, qint64 productor = 0);
qint64 crearTransfCta(int especie, const QString& cosecha);

/// Un renglón de la cuenta de granos de un productor (CtaCteProductores) de una clase y con su
/// documento de origen (IdTablaOrigen); sin Debe ni Haber hasta darlos.
struct MovimientoProductorPrueba {
    MovimientoProductorPrueba(qint64 productor, int clase, qint64 origen, const QDate& fecha) {
        columnas[QStringLiteral("Clienteid")] = productor;
        columnas[QStringLiteral("TipoMovimientoId")] = clase;
        columnas[QStringLiteral("IdTablaOrigen")] = origen;
        columnas[QStringLiteral("Fecha")] = QDateTime(fecha, QTime(0, 0));
    }
    MovimientoProductorPrueba& debe(const QVariant& v) { return columna(QStringLiteral("Debe"), v); }
    MovimientoProductorPrueba& haber(const QVariant& v) { return columna(QStringLiteral("Haber"), v); }
    /// Con número secundario (los de clases 1, 105 y 106 dejan de contar en los saldos).
    MovimientoProductorPrueba& nroSec(qint64 n) { return columna(QStringLiteral("NroSec"), n); }
    /// La contraparte (ClienteSecId) de una transferencia.
    MovimientoProductorPrueba& contraparte(qint64 id) { return columna(QStringLiteral("ClienteSecId"), id); }
    MovimientoProductorPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Graba el renglón y devuelve su CtaCteProductorId.
qint64 crearMovimientoProductor(const MovimientoProductorPrueba& m);
/// Un renglón de una subcuenta (CtaCteSubCta, sin clave): la subcuenta 0 es la propia (SubCtaId nulo).
void crearMovimientoSubCuenta(qint64 productor, qint64 subCuenta, int clase, qint64 origen, const QDate& fecha,
                              const QVariant& debe, const QVariant& haber = QVariant());

/// El proceso hijo de las pruebas: erp_prueba_hijo cereales <cadena> <veces> <contrato> graba `veces`
/// entregas del contrato, cada una en su transacción, y escribe "k <CtaCteKgId devuelto>" por cada una.
int HijoCereales(const QStringList& argumentos);


class ClsCartasPorte;
/// Una carta nueva completa en la clase (Agregar y sus columnas): clase `tipo`, punto 1 y número
/// `nro`, emitida el 15/03/2024 con vencimiento el 30/04/2024, CEE de 14 cifras, arancel 12,
/// tarifa 1500 y 300 km, especie 2 (MAIZ) y cosecha 2023/2024, el productor y el contrato dados (0:
/// sin ellos), descarga de 40000 bruto, 15000 tara y 25000 neto, mermas 200, 24800 kilos aplicados,
/// carga neta de 25500 y dos renglones de calidad. Quien prueba cambia lo que quiere antes de grabar.
void cargarCartaNueva(ClsCartasPorte& cp, int tipo, qint64 nro, qint64 productor, qint64 contrato);

/// El proceso hijo de las cartas de porte (erp_prueba_hijo cartasporte <cadena> <modo> ...):
///   una <nro> <productor> <contrato> <señal>   prepara una carta nueva de clase 2, avisa "listo",
///                                              espera el archivo <señal> y la graba: "grabado" o
///                                              "rechazado <origen>|<texto>"
///   adelanto <cartaPorteId> <señal>           carga la carta, avisa "listo", espera la señal y
///                                              graba su adelanto en efectivo: "ok <movcaja1id>"
///   corte <productor> <transportista> <contrato>  graba cartas nuevas con su productor y el adelanto
///                                              en efectivo a su transportista (InstTransportistaAdelantos)
///                                              sin parar y escribe "ok <CartaPorteId>" por cada una grabada
///   derivadas <productor> <contrato> <destino> <planta>  sin parar: graba una carta, cambia su destino,
///                                              transfiere 4.000 kg de la copia a <destino> y anula la
///                                              transferencia; "ok <copia>" por cada vuelta entera
int HijoCartasPorte(const QStringList& argumentos);

/// La tabla vacía "romaneo.dbf" del programa de planta: los campos de las entradas (textos de 50,
/// la fecha del tique y los kilos bruto y neto) y dos campos más al final (Extra1 texto, Extra2 número).
void crearPlantillaRomaneo(const QString& archivo);

/// El proceso hijo del intercambio: erp_prueba_hijo intercambio <cadena> <ruta de CP.txt> importa el
/// par de archivos una y otra vez y escribe "ok <vez>" después de cada importación.
int HijoIntercambioCartas(const QStringList& argumentos);
