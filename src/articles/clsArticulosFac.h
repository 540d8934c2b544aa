#pragma once
// clsArticulosFac: la clase de registro del catálogo de artículos de facturación (tabla
// ArticulosFac, clave ArticuloFacId). Las pantallas de artículos, la de artículos compuestos, la
// de códigos de barras y la impresión de comprobantes cargan, recorren y graban un artículo por
// ella:
//
//   clsArticulosFac a;
//   if (a.GetByKey(articuloId)) nombre = a.Campos("Nombre").toString();
//
// Sobre la plantilla de registro, con tres diferencias:
//  - Un artículo nuevo se graba con sus precios y su stock en la misma transacción (que se une a
//    una abierta): una fila de PreciosFac por cada sublista de cada lista (listas INNER JOIN
//    SubListas; una sublista sin su lista no recibe), con bonificación 0, utilidad 0 y el precio
//    base (prebase) como precio de lista; una fila de StockFac por depósito de DEPOSITOS (también
//    los dados de baja, por orden de id) o, sin depósitos, la del depósito 0; en 0, con fecha de
//    corte 01/01/1900 y como fecha de inicio la del último reinicio del stock
//    (clsFacturador::EjecutarSQL_("SQL_IniciaStock")), o 01/01/1900 si nunca se reinició.
//    Modificar un artículo no agrega filas.
//  - La navegación (primera, última, siguiente, anterior) y la grilla se limitan a la sección de
//    artículos del usuario (opción 43; 0 o vacía = todas); Move y GetByKey no.
//  - Catálogo espejo (opción de la instalación OpcionCatalogoEspejo): un artículo nuevo se copia,
//    con los mismos precios y stock, a la otra base de la empresa, en la misma transacción: la que
//    nombra "DataBase" de "Rutas" si no es la base en uso, si no la de "Central2". Una base que no
//    existe es el mensaje "No se encuentra la base de datos <base>" y no se graba nada. Después de
//    toda grabación se comparan los códigos de los artículos más nuevos de las dos bases: si
//    difieren avisa "Existe inconsistencia entre los codigos de los artículos" (la grabación queda).
//    La grilla muestra CodBarra en lugar de Codigo.
//
// Los artículos del catálogo tienen códigos menores que 999000000 (las listas y la grilla filtran
// por eso); desde 999000000 son los que genera el sistema (los de intereses, desde 999100000).
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include <QList>
#include <QString>
#include <QVariant>

/// Condición de quien abre el buscador de artículos (FindNew): la columna de ArticulosFac (se
/// verifica contra la tabla) igual al valor, ligado. Nunca texto SQL.
struct CondicionArticulos {
    QString columna;
    QVariant valor;
};

/// Lo que eligen los listados de precios y de stock (0 o vacío = todo). Cada listado arma con esto
/// su propia consulta con los valores ligados.
struct FiltroListados {
    qint64 seccion = 0;
    qint64 linea = 0;
    qint64 rubro = 0;
    qint64 codigoDesde = 0;
    qint64 codigoHasta = 0;
    qint64 lista = 0;
    qint64 sublista = 0;
    /// El stock: 0 todos, 1 positivo, -1 negativo, 2 cero.
    int signoStock = 0;
};

/// Los textos y totales del encabezado de los listados de precios y de stock.
struct EncabezadoListado {
    QString DesHasC;
    QString SecLinRub;
    QString Artic;
    Importe Valor;
    Importe TPrecInic;
    Importe TStkInic;
    Importe TValTotal;
    int Hoja = 1;
    QString Titulo;
    /// 3 = el listado con totales y número de hoja (reporte 521).
    int rpt = 0;
};

class clsArticulosFac : public clsRegistro {
public:
    clsArticulosFac();

    // Miembros en el orden de la interfaz de la clase. Las búsquedas (Find y las que empiezan con
    // Find, FindSecc, FindRubro) y los listados (los que empiezan con Imprimir) van en su lugar con
    // los archivos de búsquedas y de listados de artículos.

    // 1, 2. Campos: los de la plantilla. Leer NOMBRE lo da en mayúsculas; escribir: Nombre en
    // mayúsculas y sin blancos en los extremos, una columna numérica el número con que empieza el
    // texto ("12abc" = 12, "" = 0), la clave nunca, un texto como texto. Sin fila actual no hace nada.
    // 3. Agregar: la plantilla (fila nueva en memoria).
    // 4. Graba la fila y, si es un alta, sus precios y su stock (y la copia del catálogo espejo), todo
    // en una transacción; la clave nueva queda en la fila. Una falla deshace todo y llega con
    // " | clsArticulosFac | .Grabar" en el origen (un mensaje de negocio, tal cual).
    bool grabar() override;
    // 5. Borrar (borrado = 1): la plantilla.
    // 6. Buscar: el conjunto actual (editable) pasa a ser los artículos cuya columna (verificada
    // contra la tabla) es igual al valor, dentro de la sección del usuario (opción 43).
    Recordset Buscar(const QVariant& vntcampovalor, const QString& vntCampoId) override;
    // 7 a 10. MoveFirst, MoveLast, MoveNext, MovePrevious: la plantilla (valor exacto de la columna de
    // orden, la clave desempata: "TORNILLO" y "TORNILLO 1/2" se recorren los dos), dentro de la
    // sección del usuario. En los extremos vuelve a leer el artículo actual; MoveLast sin artículos
    // lanza el error de fila inexistente.
    // 11. GetStructure: la plantilla.
    // 12. GetByKey(id, columna): la plantilla; sin columna busca ArticuloFacId, con "Codigo" el código.
    // 13. El precio base y el impuesto interno del artículo y la fila de precios de esa lista y
    // sublista (prebase, impint, porbonificacion, porutilidad, preunitario), que después lee Campos.
    // true si el artículo tiene esa fila de precios.
    bool GetByKeyPrecios(qint64 lngId, qint64 ListaId, qint64 SubListaId);
    // 14. Move(columna, valor): la plantilla, sin la sección del usuario.
    void Move(const QString& strorden, const QVariant& vntcampovalor) override;
    // 15 a 35. Las búsquedas (clsArticulosFacBusquedas.cpp). Cada una lista en la ventana de
    // búsqueda ("Artículos") y, al aceptar, la ventana escribe las columnas de la fila en los
    // cuadros de quien llama (Txt1 la clave, Txt2 y Txt3 las dos siguientes); al cancelar no escribe
    // nada. Después, con Txt1 no vacío, la mayoría carga el artículo (GetByKey). Sin filas, el aviso
    // "No existen registros para buscar" y los cuadros quedan como estaban. Los textos tipeados van
    // ligados (el comodín "%" sigue siéndolo). Las listas con precios leen la fila de la lista y
    // sublista: un artículo sin esa fila no sale, y sale una vez por depósito con su stock.
    //   EmpresaId: el número de instalación de quien llama; decide las opciones "por argumento"
    //   (las de búsqueda por código de barras y el catálogo espejo): una opción encendida vale para
    //   los números de su valor "empresas" o, sin él, para la instalación en uso.
    // 15. Cualquier artículo del catálogo por nombre o código (sin mirar el estado), en la sección
    // del usuario (vuelve a leer sus opciones). Txt1 la clave, Txt2 el nombre.
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(),
              const QVariant& extra = QVariant()) override;
    // 16, 17. Activos con sus precios en una lista (0 = todas las listas y sublistas), por código o
    // por nombre (con el código del proveedor). Sin tope de código ni sección.
    void FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, const QString& strTexto = QString());
    void FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, const QString& strTexto = QString());
    // 18, 19. No dados de baja con precio en la lista y sublista, por código o por nombre (Seccion 0
    // = todas; sin sección, con OpcionBusquedaPrimerDeposito solo el stock del primer depósito).
    void FindCod1(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                  const QString& strTexto = QString());
    void FindNom1(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                  const QString& strTexto = QString());
    // 20, 21. Activos con precio cuyo código (o código de barras o del proveedor, según las
    // opciones y la opción 32 del usuario) o cuyo nombre coincide con `Cadena` (Tipo 0: empieza
    // con; otro: contiene). En FindNom2 "ace+gir" busca "ace", después "gir". Si `Frm` es la
    // pantalla de facturación ("FrmFacturador1"/"FrmFacturador1p") le llena TxtBuscar(8) y (9).
    // FindNom2 devuelve en `Tipo` el que usó (el catálogo espejo busca siempre "contiene").
    void FindCod2(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                  int Tipo, const QString& Cadena, qint64 EmpresaId, const QString& strTexto = QString(),
                  QWidget* Frm = nullptr);
    void FindNom2(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                  int& Tipo, const QString& Cadena, qint64 EmpresaId, const QString& strTexto = QString(),
                  QWidget* Frm = nullptr);
    // 22, 23. El stock de cada artículo con lo comprometido y lo pedido (clsFacturador::FindStock),
    // por código o por nombre; lista, sublista y sección no se usan.
    void FindCod3(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                  const QString& strTexto = QString());
    void FindNom3(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                  const QString& strTexto = QString());
    // 24. Como FindCod2 sobre el código de búsqueda codbarra1 (sin opciones).
    void FindCod4(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                  int Tipo, const QString& Cadena, qint64 EmpresaId, const QString& strTexto = QString(),
                  QWidget* Frm = nullptr);
    // 25. Como FindCod1 con el stock de un solo depósito (el artículo sale una vez).
    void FindCod5(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                  qint64 deposito, const QString& strTexto = QString());
    // 26, 27. Por código del proveedor ("+" es un comodín); sin sección FindCodPro busca por código
    // de barras, y las dos muestran los precios con IVA. No cargan el artículo.
    void FindCodPro(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                    int Tipo, const QString& Cadena, qint64 EmpresaId, const QString& strTexto = QString(),
                    QWidget* Frm = nullptr);
    void FindCodPro2(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                     int Tipo, const QString& Cadena, qint64 EmpresaId, const QString& strTexto = QString(),
                     QWidget* Frm = nullptr);
    // 28, 29. Activos con precio mostrados con código de barras y código; Txt3 recibe el nombre.
    void FindCodProv(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                     const QString& strTexto = QString());
    void FindCodProvP(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                      const QString& strTexto = QString());
    // 30. Con código de barras y nombre; no carga el artículo.
    void FindCodProv1(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                      const QString& strTexto = QString());
    // 31, 32. Como FindCod2 y FindNom2 para las pantallas que no son la de facturación (sin llenarla,
    // sin cargar el artículo; FindNomPI2 sin partir por "+").
    void FindCodPI2(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                    int Tipo, const QString& Cadena, qint64 EmpresaId, const QString& strTexto = QString());
    void FindNomPI2(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                    int Tipo, const QString& Cadena, qint64 EmpresaId, const QString& strTexto = QString());
    // 33. Activos de una sección y una línea.
    void FindEstacion(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 Seccionid, qint64 LineaId,
                      const QString& strTexto = QString());
    // 34. Abre "Buscador de Artículos" (modal) con el texto, el campo (nombre; si no, código del
    // proveedor; si no, código interno), el modo (0 normal, 1 avanzada, 2 "No lo Encuetro"), la
    // lista, la sublista, el margen y la condición de quien lo abre (con su nombre; las dos o
    // ninguna). Devuelve la clave del artículo aceptado, 0 si no se aceptó ninguno.
    qint64 FindNew(const QString& Cadena, bool Codigo0Nombre1, bool CodigoProveedor, int TipoBusqueda, qint64 ListaId,
                   qint64 SubListaId, const Importe& UtilidadMovil = Importe(),
                   const QList<CondicionArticulos>& SqlFiltro = {}, const QString& NombreFiltro = QString());
    // 35. Lo mismo con "Buscador de Artículos de Proveedores" (lista 1, sublista 1).
    qint64 FindNewP(const QString& Cadena, bool Codigo0Nombre1, bool CodigoProveedor, int TipoBusqueda);
    // 36 a 38. CampoNombre, campoid, rsEOF: la plantilla (la segunda y la primera columna de
    // ArticulosFac; rsEOF: la tabla no tiene ningún artículo).
    // 39, 40. ModuloName "clsArticulosFac", TablaName "ArticulosFac".
    // 41. Guarda la tabla y la columna de la búsqueda por sección (FindSecc): "lineaart" con
    // "lineaartid" o "rubroart" con "rubroartid"; otra tabla es un error.
    void Parametro(const QString& strNombreTabla, const QString& strNombreId,
                   const QVariant& vntPosicion = QVariant()) override;
    QString TablaParametro() const { return mstrTablaParametro; }
    QString IdParametro() const { return mstrIdParametro; }
    QVariant PosicionParametro() const { return mvntPosicionParametro; }
    // 42. El Nombre al que apunta la columna `strid` del artículo en la tabla `strTabla`: impvenid e
    // impcomid en plancuentas (por CuentaContableId), unidadid y unidadaltid en unidades (por
    // UnidadId), proveedorid en clientes (por ClienteId), seccionid, lineaartid, rubroartid,
    // afipivaid, impuestointid, marcaid (ot_marcas) y modeloid (ot_modelos) en su tabla. Vacío si
    // la columna es Null, si no hay fila o si el par no es uno de esos. `strid` recibe la columna
    // buscada ("cuentacontableid" para impvenid).
    QString PosicionarTxt(const QString& strTabla, QString& strid);
    QString PosicionarTxt(const QString& strTabla, const QString& strid) override;
    // 43. La grilla de selección: ArticuloFacId, el código (CodBarra con el catálogo espejo) y el
    // nombre de los artículos del catálogo; con sección, todos los de la sección por nombre; sin
    // sección, los 300 más nuevos por nombre y código (espejo: por CodBarra y nombre). Una consulta.
    void Cargar_Grilla(Grilla& fgrGrilla) override;
    // 44 a 49. Los listados (clsArticulosFacListados.cpp), en vista previa. Sin filas: "No se
    // encuentran datos. Verifique datos ingresados" (título "Advertencia") y nada se imprime.
    // 44. Lista de precios (515; con rpt 3 el 521; OpcionListaColumnas pregunta dos o cuatro
    // columnas: "2" el 421 de la lista 1). Columnas: codigo_art, codbarra, nombre_art, nombre_sec,
    // nombre_lin, nombre_rub, nombre_uni, listaid, nombre_lis, sublistaid, nombre_sub, prebase,
    // preventa, preventa_iva, stkactual. Con OpcionListaCruzada una fila por artículo con una
    // columna de precio por sublista de las filas leídas (armada en el programa).
    void Imprimir_Articulos(const FiltroListados& filtro, const EncabezadoListado& e);
    /// La lista de precios cruzada: una fila por artículo (codigo_art, nombre_art) y una columna de
    /// precio por nombre de sublista con algún precio entre las filas del filtro (las listas pedidas);
    /// el precio que el artículo no tiene en una de ellas es Null (en blanco).
    Recordset ListaCruzada(const FiltroListados& filtro);
    // 45. Lista de stock (518; valorizada 523 si se contesta que sí; con rpt 3 el 521).
    // OpcionStockPorLinea la ordena por línea, rubro y nombre.
    void Imprimir_List_Stock(const FiltroListados& filtro, const EncabezadoListado& e);
    // 46. Resumen de movimientos de stock (515) sobre las filas de quien llama (debe, haber): el
    // haber suma todas menos la última, el debe es el de la última, saldo = debe - |haber|.
    void Imprimir_Stock(Recordset movimientos);
    // 47. Planilla de stock por depósito (584): una columna por depósito activo (Dep1, Dep2, ...;
    // el siguiente "Total"), artículos activos de la lista 1, sublista 1 con stock total distinto
    // de cero. Una lectura agrupada.
    void Imprimir_Stock_Depositos(const FiltroListados& filtro = FiltroListados());
    /// Las filas de la planilla por depósito (lo que imprime Imprimir_Stock_Depositos) y los
    /// nombres de los depósitos en orden.
    Recordset StockDepositos(const FiltroListados& filtro, QStringList* depositos = nullptr);
    // 48. Lista de contado y cuenta corriente (439) de una lista con dos sublistas o más: precios
    // actuales o futuros, por artículo (0 en la columna de la sublista sin precio).
    void Imprimir_Listas_Quintara(qint64 Lista, const QString& NOMBRE, int Forma, bool ImprimeBonif);
    // 49. El stock de los artículos (con las condiciones dadas, ligadas): cuenta las filas, no imprime.
    qint64 Imprimir_Mov_Stock(const FiltroListados& filtro);
    // 50. Una fila de la tabla de Parametro (líneas o rubros) de una sección: Txt1 el id, Txt2 el
    // nombre; con un conjunto actual abierto y un id elegido, pasa al primer artículo con ese id.
    void FindSecc(QWidget* Txt1, QWidget* Txt2, qint64 Seccion, const QString& strBuscar = QString());
    // 51. Un rubro de una sección y una línea, con el mismo final que FindSecc.
    void FindRubro(QWidget* Txt1, QWidget* Txt2, qint64 Seccion, qint64 Linea, const QString& strBuscar = QString());
    // 52. El stock actual del artículo en un depósito (el de menor id): nunca la suma. 0 si no tiene
    // stock o si algo falla (nunca lanza).
    Importe GetStock(qint64 lngArticulofacid);
    // La pantalla de artículos pide que el alta siguiente controle, dentro de su transacción, que
    // el código no lo tenga otro artículo (de la sección dada si no es 0): otra sesión pudo
    // tomarlo después del control de la pantalla. Repetido: el mensaje de negocio y nada grabado.
    void VerificarCodigoAlGrabar(bool verificar, qint64 seccion = 0) {
        verificarCodigo_ = verificar;
        seccionCodigo_ = seccion;
    }

protected:
    basNavegacion::Filtro FiltroActivo() const override;
    QString ColumnaReferida(const QString& strid) const override;
    void AntesDeGrabar() override;
    void DespuesDeMandar() override;

private:
    QString mstrTablaParametro;
    QString mstrIdParametro;
    QVariant mvntPosicionParametro;
    // Move recorre todo el catálogo: mientras corre, la navegación no mira la sección.
    bool sinSeccion_ = false;
    // Estado de una grabación: si es un alta y la base del catálogo espejo (vacía sin la opción).
    bool nuevo_ = false;
    bool verificarCodigo_ = false;
    qint64 seccionCodigo_ = 0;
    QString espejo_;
};
