#pragma once
// clsIVA: la clase de registro del libro de IVA (tabla IVA). Un comprobante de compra o de venta
// ocupa una o varias filas (una por alícuota, por retención o por parte cargada aparte) que
// repiten la parte, el tipo, la letra, el punto de venta, el número y las fechas; la cuenta de
// cada fila decide en qué libro sale (IVADebito ventas, IVACredito compras, o una retención).
//
//   clsIVA iva;
//   iva.Agregar();                          // conjunto nuevo con una fila
//   iva.SetCampos("Gravado", 1000); ...
//   iva.Agregar(true);                      // otra fila del mismo comprobante
//   iva.grabar(movCajaId, nroAsiento, fecha);   // todas juntas, en una transacción
//
// Reglas:
//  - El conjunto puede tener varias filas nuevas a la vez (las de un comprobante de caja); nada
//    llega a la base hasta grabar, y una grabación que falla no deja nada (ni las filas de la
//    segunda alícuota ni el CAI de la parte). Dentro de una transacción abierta (la de la
//    grabación del comprobante de caja) se une a ella y la falla llega a quien la abrió.
//  - Grabada con comprobante y asiento, una fila con IVA de una segunda alícuota se parte: la
//    segunda alícuota pasa a una fila propia (Gravado = IVADif × 100 / IVADifPje al centavo) y la
//    fila queda sin ella. Sin esa alícuota la grabación se niega (mensaje de negocio).
//  - Un mes de IVA está cerrado cuando el DDJJ de la fila es anterior al parámetro FechaIVA: las
//    ventanas no agregan ni borran filas de un mes cerrado, y la búsqueda muestra solo filas
//    posteriores a FechaIVA.
//  - Las filas se borran de verdad (la tabla no tiene marca de borrado).
//  - Todo valor llega a la base ligado (nombres y códigos con comillas incluidos).
//
// Opciones de la instalación que lee (apagadas por omisión):
//   OpcionIVACuentaSegunAsiento  la cuenta de IVA de las filas sale del lado de las líneas de IVA
//                                del asiento (una línea al Debe de IVADebito pasa las filas de esa
//                                cuenta a IVACredito, y al revés); una fila grabada sin asiento se
//                                liga al comprobante de caja más nuevo del asiento que lleva; no
//                                se parte la segunda alícuota.
//   OpcionIVASinIVAEsNoGravado   la última fila con Gravado y sin IVA se graba como No Gravado.
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include <QDateTime>
#include <functional>

class clsIVA : public clsRegistro {
public:
    clsIVA();

    /// true desde Agregar hasta que se graba o se carga otra fila (búsqueda, clave, navegación).
    bool mblnAlta = false;

    /// La columna de la fila actual: Null sin conjunto o en los extremos; "Nombre" en mayúsculas.
    QVariant Campos(const QString& strCampoNombre) override;
    // SetCampos: la plantilla (un texto más largo que la columna se corta a su tamaño).

    /// Conjunto nuevo con una fila vacía.
    Recordset Agregar() override { return Agregar(false); }
    /// false: conjunto nuevo con una fila; true: una fila más en el conjunto abierto.
    Recordset Agregar(bool blnOtroRegistro);
    /// Graba todas las filas del conjunto sin comprobante ni asiento (la ventana de IVA suelta).
    bool grabar() override { return grabar(0, 0, QDateTime()); }
    /// Graba todas las filas del conjunto con el comprobante de caja, su asiento y la fecha de
    /// carga (0 / inválida: sin ellos). true si grabó.
    bool grabar(qint64 lngMovCajaId, qint64 lngAsiento, const QDateTime& dtefechaCarga);
    /// Borra la fila actual de la base, en una transacción.
    void Borrar(const QVariant& id = QVariant()) override;
    /// Con menos de dos filas devuelve true y no cambia nada; si no, quita del conjunto la última
    /// fila (sin escribir nada) y devuelve false.
    bool BORRARUNO(const QVariant& id = QVariant());
    /// Lee aparte (el conjunto no cambia) la fila más nueva (mayor IvaId) cuyo número de asiento
    /// empieza con un prefijo de dos cifras de hasta 20 (sin asiento cuenta como 0): la propuesta de
    /// una fila nueva. true si la encontró; CamposUltimo lee sus columnas.
    bool GetByKeyUltimo();
    QVariant CamposUltimo(const QString& strCampoNombre) const;
    /// "Comprobantes de IVA": las filas de los meses abiertos, la más nueva primero; la elegida
    /// queda cargada.
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strTexto = QString(),
              const QVariant& extra = QVariant()) override;
    /// La misma búsqueda con menos columnas, de todas las filas, por nombre de la parte.
    void FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString());
    void FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString());
    /// Texto de un cuadro de búsqueda: "MovCajaId" el comprobante de caja ("RECIBO 0003-00001542");
    /// "ClienteId" o "Nombre" el nombre de la parte registrada o, sin ella, el nombre guardado; las
    /// demás columnas el Nombre de la fila de `strTabla`. Vacío si la columna es Null.
    QString PosicionarTxt(const QString& strTabla, const QString& strid) override;
    /// Las columnas de la búsqueda "Comprobantes de IVA".
    void Cargar_Grilla(Grilla& fgrGrilla) override;
    /// true si ninguna fila tiene esa parte, punto de venta, número y tipo (la letra no cuenta).
    bool VerificaComprobante(qint64 lngCliente, int inttipo, qint64 intPref, qint64 lngNro);
    /// Calcula y guarda el Total de la fila actual (sin el IVA de la segunda alícuota).
    Importe CalcularTotal();
    /// Suma del Gravado de todas las filas del conjunto; deja el conjunto en la primera.
    Importe GetMontoGravado();
    /// Se ubica en la primera fila cuyo MovCajaId es ese; false si no hay.
    bool Esta(qint64 IntPosicion);
    /// El conjunto mismo.
    Recordset GetReg();
    /// true cuando no hay fila para mostrar: la tabla vacía y ninguna fila nueva en el conjunto.
    bool rsEOF() override;
    /// Filas del conjunto (0 sin conjunto).
    qint64 Filas() const;

    /// El DDJJ es de un mes cerrado (anterior a FechaIVA).
    static bool MesCerrado(const QDate& ddjj);
    /// La fecha de una columna de fecha (Null, inválida o "01/01/1900": inválida).
    static QDate FechaDe(const QVariant& v);
    /// El entero de una columna numérica (ids, punto de venta, número; Null = 0).
    static qint64 EnteroDe(const QVariant& v);

    // ---- Libro de IVA (clsIVALibro.cpp)
    /// Lo que pide el libro general: el período (por DDJJ), las cuentas ("7,9"), el encabezado y
    /// las variantes.
    struct PedidoLibro {
        QDate dteDesde, dtehasta;
        QString lngCtaContableId;        // ids de cuentas separados por comas
        qint64 lngFolio = 0;
        QString strTitulo;
        qint64 lngRubrica = 0;
        qint64 lngNroLibro = 0;
        qint64 tipocomprobanteid = 0;    // 0 = todos
        bool SoloTotales = false;
        QString strFiltro;               // clave del filtro de importes ("RIngBrutos", "PercepIb", ...)
        bool Diferencia = false;         // solo las filas descuadradas, con su corrección
        bool retencion = false;          // diseño de retenciones
        QString strarchivo;              // archivo de retenciones y percepciones (vacío: ninguno)
        bool ParaExportar = false;       // diseño plano para planilla
        bool blnUnificado = false;       // más las filas de la base compañera
        bool blnCompras = false, blnventas = false;   // archivos del régimen de información
        bool blnSoloLocalidad = false;   // solo las partes de la localidad de la instalación
    };
    /// Las cuentas de una lista "7, 9": números enteros; otro texto es un error de negocio.
    static QList<qint64> CuentasDeLista(const QString& lista);
    /// Las filas del libro del pedido (sin la corrección de diferencias), en el orden del libro.
    Recordset FilasLibroIVA(const PedidoLibro& p);
    /// El número del diseño del libro: vacío 250; retenciones 265; la cuenta 120 sola con
    /// OpcionLibroIVAPorLocalidad 261; sin OpcionLibroIVAReportesPorCuenta 250; con la cuenta 28
    /// en la lista 266, con la 152 267, si no 266.
    static int ReporteLibroIVA(bool vacio, bool retencion, const QString& cuentas);
    /// Imprime el libro general (vista previa), o corrige las diferencias y avisa.
    void getLibroIVA(const PedidoLibro& p);


protected:
    void AltaTerminada() override { mblnAlta = false; }

private:
    bool SinFilaActual() const;
    /// El lado de las líneas de IVA del asiento decide la cuenta de las filas.
    void CuentaSegunAsiento(qint64 lngMovCajaId, qint64 lngAsiento);
    /// Cada fila lleva el comprobante de caja, el asiento y la fecha de carga.
    void LigarFilas(qint64 lngMovCajaId, qint64 lngAsiento, const QDateTime& dtefechaCarga);
    /// La segunda alícuota de cada fila pasa a una fila propia del conjunto.
    void PartirSegundaAlicuota();
    /// Las reglas de la última fila (alícuota sin IVA, sin IVA como no gravado).
    void AjustarUltimaFila();
    /// Búsqueda corta (FindCod, FindNom): Txt1 el id, Txt2 la parte, Txt3 el comprobante.
    void BuscarCorta(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto);

    Recordset ultimo_;   // la fila que propone GetByKeyUltimo

public:
    // ---- Archivos del régimen de información y de retenciones del libro (clsIVARegimen.cpp,
    // clsIVAArchivo.cpp). Cada exportación corre con la ventana de progreso; una falla o
    // "Cancelar" deja los archivos de antes como estaban (error de negocio con el mensaje).
    /// La grilla de muestra de los renglones del régimen (la de la ventana del libro; puede faltar).
    Grilla* fgrdata = nullptr;
    /// Carpeta de los archivos; vacía: la de la unidad C: de la instalación (basGeneral::RutaLocal).
    QString CarpetaArchivos;
    QString CarpetaArchivosIVA() const;
    /// Compras.txt (325) y ComprasAlicuotas.txt (84) desde la fila actual del libro hasta el final.
    void GetCompras(Recordset& rs);
    /// Ventas.txt (266) y VentasAlicuotas.txt (62) desde la fila actual del libro hasta el final.
    void getVentas(Recordset& rs);
    /// El archivo de retenciones o percepciones que nombra la palabra (IVA, ingresos brutos o
    /// ganancias; otra palabra no escribe nada), de todas las filas del libro.
    void ArchivoLibroIVA(Recordset& rs, const QString& strarchivo);
    // ---- Variantes del libro, papel de trabajo, resúmenes y conciliación (clsIVALibroVariantes.cpp,
    //      clsIVAPapelTrabajo.cpp, clsIVAConciliacion.cpp)
public:
    /// El libro de OpcionLibroIVALiquidacionesGranos: menos columnas (más las que leen la corrección
    /// y los archivos), siempre por la cuenta de la fila, ordenado por fecha y cuenta; en el libro de
    /// compras (la cuenta IVACredito en la lista) la retención de IVA de las liquidaciones de granos
    /// (tipos que empiezan con "Liq" o "C1116C") es 0.
    Recordset FilasLibroIVAGranos(const PedidoLibro& p, const QList<qint64>& cuentas);

    /// Las filas del libro por provincia (o por país con `blnPais`): solo las partes registradas con
    /// provincia, por provincia (o país), parte y fecha.
    Recordset FilasLibroIVAProvincia(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, qint64 tipocomprobanteid,
                                     bool blnPais);
    /// Imprime el libro por provincia (259) o por país (275); vacío, el 250 con 'SIN MOVIMIENTOS'.
    void getLibroIVAProvincia(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, qint64 lngFolio,
                              const QString& strTitulo, qint64 lngRubrica, qint64 lngNroLibro, qint64 tipocomprobanteid, bool SoloTotales,
                              bool blnPais);
    /// Las filas del libro por sucursal: "tipo" (el tipo y el punto de venta, cada uno a la derecha
    /// en 10 lugares) y fecha.
    Recordset FilasLibroIVASucursal(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId);
    /// Imprime el libro por sucursal (253); vacío, el 250 sin texto.
    void getLibroIVASucursal(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, qint64 lngFolio,
                             const QString& strTitulo, qint64 lngRubrica, qint64 lngNroLibro);

    /// Las filas del papel de trabajo: sumas por tipo de comprobante (o código de la AFIP con
    /// OpcionPapelTrabajoPorCodigoAfip) y alícuota.
    Recordset FilasPapelTrabajo(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, bool blnSoloLocalidad);
    /// Los cuatro totales de gasoil de OpcionPapelTrabajoGasOil (productores y transportistas).
    struct TotalesGasOil {
        Importe gravadoProductores, impIntProductores, gravadoTransportistas, impIntTransportistas;
    };
    TotalesGasOil GasOilPapelTrabajo(const QDate& dteDesde, const QDate& dtehasta);
    /// El detalle de las facturas de gasoil de productores y transportistas (reporte 272).
    Recordset FilasDetalleGasOil(const QDate& dteDesde, const QDate& dtehasta);
    /// Imprime el papel de trabajo (159; nada sin filas) y, con OpcionPapelTrabajoGasOil, si se pide,
    /// el detalle de gasoil (272). Devuelve siempre un conjunto vacío.
    Recordset GetPapelTrabajo(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, const QString& strTitulo,
                              bool blnSoloLocalidad);
    /// Las filas del resumen de IVA (una por cuenta): IVA débito y crédito de las filas contra el
    /// diario de las dos cuentas de IVA, en el mes de `dtehasta` o en un asiento.
    Recordset FilasResumenIVA(const QDate& dteDesde, const QDate& dtehasta, qint64 lngAsientPrefijo, qint64 UnAsiento, int intUsuario);
    /// Imprime el resumen de IVA (168).
    void getResumenIVA(const QDate& dteDesde, const QDate& dtehasta, qint64 lngAsientPrefijo, qint64 UnAsiento, const QString& strSeccion,
                       int intUsuario);
    /// Sumas por alícuota del mes de IVA (el mes de `dteDesde` del año de `dtehasta`); con
    /// OpcionIVAporAlicuotaUnificado y `blnUnificado` más la base compañera, juntas por alícuota.
    Recordset GetIVAporAlicuota(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, bool blnUnificado = false);

    /// Las filas de IVA de la conciliación: de los asientos de una sección en el período, de un
    /// asiento o de las facturas de unas planillas ("1,2"); con OpcionConciliacionIVAPorUsuario y un
    /// usuario, solo las de sus comprobantes de caja.
    Recordset FilasConciliacionIVA(const QDate& dteDesde, const QDate& dtehasta, qint64 lngAsientPrefijo, qint64 UnAsiento, int intUsuario,
                                   const QString& lngNroPlanilla);
    /// Imprime la conciliación de IVA (252); nada sin filas.
    void getConciliacionIVA(const QDate& dteDesde, const QDate& dtehasta, qint64 lngAsientPrefijo, qint64 UnAsiento, const QString& strSeccion,
                            int intUsuario, const QString& lngNroPlanilla);
    /// La misma selección (un asiento, sin planillas) sumada por cuenta.
    Recordset getConciliacionIVATotales(const QDate& dteDesde, const QDate& dtehasta, qint64 lngAsientPrefijo, qint64 UnAsiento,
                                        const QString& strSeccion, int intUsuario);
    // ---- Archivos CITI del mes de IVA (clsIVA_citi.cpp)
    /// Ventas del mes de `dteDesde` de la cuenta `strcuenta` (vacía: IVADebito) a ArchivoCitiVentas:
    /// un registro de 398 caracteres por comprobante, la vista previa "CITI Ventas Detalle" y el
    /// total de IVA. Sin filas: "No hay registros" y el archivo anterior queda como estaba.
    void GetCitiVentas(const QDate& dteDesde, const QString& strcuenta);
    /// Compras del mes de `dteDesde` de la cuenta `strcuenta` a ArchivoCitiCompras: 130 caracteres
    /// por comprobante, el código del mapa de la instalación, la vista previa "CITI Compras
    /// Detalle" y el total de IVA.
    void GetCitiCompras(const QDate& dteDesde, const QString& strcuenta);
    /// "C:\CitiVen.txt" y "C:\CitiCom.txt" en la carpeta local de la unidad.
    static QString ArchivoCitiVentas();
    static QString ArchivoCitiCompras();
    // ---- Exportaciones e importaciones del registro (clsIVA_energia.cpp, clsIVA_combustible.cpp,
    //      clsIVA_fox.cpp, clsIVA_planilla.cpp, clsIVA_retornos.cpp)
    /// La rendición de la facturación de energía de la carpeta `strPath` (livacabecera.Txt,
    /// livadetalle.Txt, alicuotasxitem.Txt), cargada con la fecha DteFecha: una fila de IVA por
    /// comprobante y un asiento de la sección 91, en una transacción. `PB` recibe el avance (20, 30,
    /// 40, 100); `AntesDeConfirmar` corre antes del Commit y puede lanzar para cancelar. Avisa
    /// "Rendición ya incorporada, verifique el archivo" o "Proceso realizado"; una falla (con el
    /// archivo, la línea y el campo) llega al llamador sin nada grabado.
    void ImportarFacturacionEnergia(const QString& strPath, const QDate& DteFecha, const std::function<void(int)>& PB = {},
                                    const std::function<void()>& AntesDeConfirmar = {});
    /// Las ventas de combustible de la estación del período (registros "A4"), según la opción de la
    /// instalación; sin opción avisa "La exportación de la estación no está configurada".
    void ExportarCombustibleEstacion(const QDate& dteDesde, const QDate& dtehasta);
    /// Las compras de combustible del libro de IVA del período (registros "C").
    void ExportarCombustibleConsumidor(const QDate& dteDesde, const QDate& dtehasta);
    /// El archivo del mes de las dos exportaciones de combustible ("marzo2024.TXT" en la carpeta del programa).
    static QString ArchivoCombustible(const QDate& dteDesde);
    /// Las filas de IVA del sistema anterior (`rs`, recorrido entero y dejado al final) pasan a la
    /// tabla IVA en un lote; el conjunto de la clase queda con las filas grabadas. Una fila que no se
    /// lee (cuenta o comprobante desconocidos, dato obligatorio vacío) no deja grabar ninguna.
    void ImportarMovimientosFOX(Recordset& rs);
    /// La planilla de ventas del período (fechas de comprobante) para el programa impositivo de los
    /// contadores, en ArchivoVentasPlanilla; avisa "No se encuentran datos" o "Fin!!"; una falla se
    /// informa y no llega al llamador.
    void ExportaVentasPlanilla(const QDate& dteDesde, const QDate& dtehasta);
    /// "Ventas AAAA-MM al AAAA-MM.xlsx" en la carpeta de datos del programa.
    static QString ArchivoVentasPlanilla(const QDate& dteDesde, const QDate& dtehasta);
    /// La base de los retornos de una sección ("FERRETERIA", "AGROQUIMICOS", "SEMILLAS", "BOLSAS",
    /// "CEREALES", "COMPRA CEREAL", "COMBUSTIBLE") por parte y mes (Categoria, NroCtaCte, Cliente,
    /// Fecha "M/AAAA", TotFac, TotNC, TotND, TG), según la tabla RetornosReglas. Sin blnnoimprimir
    /// muestra el informe 260; con él la base queda en el conjunto de la clase (y se devuelve), salvo
    /// con blnnosocios, que la muestra con "alta" = 1 y la suelta. strFac, strND, strNC y blnSocios
    /// no se usan. Otra sección: "Sección de retornos desconocida: " y el nombre.
    Recordset GetRetornos(const QDate& dteDesde, const QDate& dtehasta, const QString& strFac, const QString& strND,
                          const QString& strNC, bool blnSocios, const QString& strSeccion, bool blnnoimprimir = false,
                          bool blnnosocios = false);
    /// El resumen por asociado de las siete secciones con su capital: lo escribe en "c:\RETORNOS.Txt"
    /// (basGeneral::RutaLocal) y lo muestra en la grilla "Retornos". Los porcentajes no se usan.
    Recordset GetResumenRetornos(const QDate& dteDesde, const QDate& dtehasta, const Importe& SNGFERRE, const Importe& SNGAGRO,
                                 const Importe& SNGSEMILLA, const Importe& SNGBOLSA, const Importe& SNGESTACION,
                                 const Importe& SNGCEREAL);
};
