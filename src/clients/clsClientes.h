#pragma once
// clsClientes: la clase de registro del padrón (tabla Clientes, clave ClienteId). Cada parte con
// la que trata la institución (cliente, proveedor, asociado, tercero) es una fila; clientes y
// proveedores se distinguen solo por la categoría. Todo el sistema lee una parte así:
//
//   clsClientes c;
//   if (c.GetByKey(clienteId)) nombre = c.Campos("Nombre").toString();
//
// Sobre la plantilla de registro: el alta y la modificación con sus controles (nombre, número de
// cuenta único, responsables de la carga), los valores que la grabación pone sola, las copias a
// las bases compañeras y la baja de los integrantes con su titular; los controles de CUIT,
// documento y número de cuenta, el próximo número de cuenta y algunas lecturas de la parte.
//
// Opciones de la instalación que usa (todas apagadas por omisión):
//   ResponsablesDeCarga  la grabación exige los responsables (strResponsableCarga,
//                        strResponsableAutorizo) y anota quién, quién autorizó y en qué equipo.
//   PadronAfiliados      anota equipo y momento de cada alta y modificación en marca/modelo 1 a 3;
//                        la baja y la rehabilitación del titular arrastran a sus integrantes.
//   FechaAltaAutomatica  Agregar pone la fecha de alta de hoy.
//   ZonaDesdeVendedor    la grabación copia la zona del vendedor.
//   CopiaCentral         la fila grabada se copia a la base compañera (valor de la opción; por
//                        omisión "durirodoriruv"); CopiaCentralCaja, también a "centralcaja";
//                        CopiaSinFormaPago, la copia de una modificación no toca FormaPagoId.
//   RangoNroCtaCte       el rango de los números de cuenta propuestos: "99900" (por omisión,
//                        menores que 99900), "10000", "50000" (menores que ese número) o
//                        "500000" (desde 500000).
//
// Búsquedas: cada una abre la ventana de búsqueda sobre su consulta, escribe la fila elegida en
// los cuadros que se le pasan (la celda k en el cuadro k, una celda Null como texto vacío) y
// después carga en esta misma instancia la parte cuyo ClienteId quedó en Txt1 (también si se
// canceló con un id anterior en Txt1; vacío = no se eligió nada). Se lee con Campos:
//
//   clsClientes c;
//   c.FindNom(txtId, txtNombre, txtNro, teclaTipeada);
//   if (!txtId->text().isEmpty()) cuit = c.Campos("CUIT").toString();
//
// strCategorias, strFiltroId y las listas de las opciones se leen a números y se ligan: una lista
// mal escrita es un mensaje de negocio y no se lista nada. Sin filas: "No existen registros para
// buscar" y los cuadros quedan como estaban. Opciones de las búsquedas (valores con su clave;
// vacío = el valor indicado):
//   VendedorPorUsuario   FindNom y FindCod: cada usuario ve solo las partes de su vendedor;
//                        valor "usuario=vendedor" separados por comas
//                        ("35=1,36=2,37=3,38=4,39=7,34=6,40=8").
//   CuentasPorUsuario    con blnCtaCte, los usuarios de "desde2000" ("24,25") ven solo las
//                        cuentas desde 2000; FindNom no ofrece la 9999 a los de "sin9999" ("4").
//   SociosPorUsuario     con blnCtaCte, strCategorias pasa a "8" para los usuarios de
//                        "categoria8" ("44") y a "7" para los demás (y queda así); con "7" las
//                        partes de la categoría 7 se ven solo si son la del usuario
//                        (Sistema().Clienteid), con "8" también las de "partes" (ninguna).
//   CategoriasPorUsuario Find, FindNom y FindCod: los usuarios de "usuarios" ("40") ven solo
//                        las categorías de "categorias" ("12,13").
//   BusquedaAmpliada     Find, FindNom y FindCod con provincia, localidad y correo;
//   BusquedaConDireccion con la dirección en lugar del correo.
//   DocumentoEnLugarDeCuit  Find muestra el documento en lugar del CUIT.
#include "core/abm/clsRegistro.h"
#include <QDateTime>
#include <QStringList>
#include <functional>

class clsClientes : public clsRegistro {
public:
    clsClientes();

    /// Se está cargando una parte nueva: desde Agregar hasta la próxima lectura o navegación.
    /// La grabación lo lee para distinguir un alta de una modificación.
    bool mblnAlta = false;
    /// Ids de categoría separados por comas: con algo escrito, la navegación recorre solo las
    /// partes de esas categorías (GetByKey y Buscar no se limitan). Vacío por omisión.
    QString strCategorias;
    /// Ids de clientes separados por comas que ofrecen las búsquedas; la navegación no lo usa.
    QString strFiltroId;
    /// Los responsables que la pantalla del padrón pide bajo ResponsablesDeCarga ("Registró" y
    /// "Autorizó"): quien carga o modifica la parte y quien lo autorizó.
    QString strResponsableCarga;
    QString strResponsableAutorizo;

    // Miembros en el orden de la interfaz de la clase (los que no están declarados acá son los
    // de la plantilla o los agregan las partes del padrón que los usan).

    // 1, 2. Campos: la lectura es la de la plantilla; un texto se escribe sin los blancos de
    // los extremos (y cortado al tamaño de la columna).
    void SetCampos(const QString& strCampoNombre, const QVariant& vntcampovalor) override;
    // 3. Fila nueva en memoria; queda en alta (mblnAlta) y, con FechaAltaAutomatica, con FAlta de hoy.
    Recordset Agregar() override;
    // 4. Graba en una transacción con sus controles; un control que falla es un mensaje de
    // negocio (número 1) con el campo como origen y no graba nada. Cualquier otra falla llega
    // con " | clsClientes | .Grabar" en el origen. Después de grabar: las copias a las bases
    // compañeras (una falla ahí deja la parte grabada y se informa) y los integrantes del titular.
    bool grabar() override;
    // 5. Borrar: la plantilla.
    // 6 a 12 (Buscar, MoveFirst, MoveLast, MoveNext, MovePrevious, GetByKey, Move): la plantilla;
    // terminan el alta (mblnAlta = false); la navegación respeta strCategorias.

    /// Las categorías que el perfil del usuario puede consultar en este sistema (la columna
    /// Categorias de sus funciones de perfil; una fila con la lista gana a las que no la tienen):
    /// lo que las pantallas que limitan las búsquedas por perfil ponen en strCategorias. Vacía si
    /// no hay ninguna.
    static QString CategoriasDelPerfil();

    // 13 a 25. Búsquedas de partes (ver "Búsquedas" arriba). Txt1 recibe siempre el id.

    // 13. Búsqueda general por nombre ("ID#,Cliente*,NroCta,CUIT,Categoria"; NroDoc en lugar de
    // CUIT con DocumentoEnLugarDeCuit): Txt1 = ClienteId, Txt2 = Nombre. `extra` es blnBaja (el
    // botón "B&uscar" del padrón pasa true): con false deja afuera las deshabilitadas y la cuenta
    // 9999. Con BusquedaAmpliada, además provincia, localidad y correo (o dirección).
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strTexto = QString(),
              const QVariant& extra = QVariant()) override;
    // 14. Integrantes del grupo familiar por el nombre del integrante: Txt1 = ClienteId del
    // titular (que se carga), Txt2 = nombre del integrante. Sin blnBaja, sin los integrantes de baja.
    void FindIntegrante(QWidget* Txt1, QWidget* Txt2, const QString& strTexto = QString(), bool blnBaja = false);
    // 15. Garantías de socios: las referencias con nombre (ni vacío, ni "." ni "0"), por ese
    // nombre: Txt1 = ClienteId del titular (que se carga), Txt2 = nombre de la garantía.
    // blnBaja no cambia nada: se listan también las de titulares deshabilitados.
    void FindGarantia(QWidget* Txt1, QWidget* Txt2, const QString& strTexto = QString(), bool blnBaja = false);
    // 16. Por número de cuenta: Txt1 = ClienteId, Txt2 = NroCtaCte, Txt3 = Nombre. Nunca ofrece la
    // cuenta 9999 (salvo con BusquedaAmpliada). blnCtaCte pide las restricciones de cuenta
    // corriente de CuentasPorUsuario y SociosPorUsuario.
    void FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(),
                 bool blnBaja = false, bool blnCtaCte = false);
    // 17. Promotores (las secciones): Txt1 = SeccionId, Txt2 = Nombre, Txt3 = Localidad. No carga
    // ninguna parte: la fila actual queda como estaba.
    void FindPromotor(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(),
                      bool blnBaja = false);
    // 18. Por nombre: Txt1 = ClienteId, Txt2 = Nombre, Txt3 = NroCtaCte. Limita por strCategorias
    // y strFiltroId; blnCtaCte como en FindCod.
    void FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(),
                 bool blnBaja = false, bool blnCtaCte = false);
    // 19. Por nombre, las partes con correo (más de 6 letras): Txt1 = ClienteId, Txt2 = Nombre,
    // Txt3 = NroCtaCte. blnCtaCte no cambia nada.
    void FindNomEmail(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(),
                      bool blnBaja = false, bool blnCtaCte = false);
    // 20, 22. Dueños de camiones (una vez cada uno), por cuenta / por nombre: Txt1 = ClienteId y
    // número y nombre en el orden de las columnas. La parte elegida pasa a ser la actual con Move
    // solo si la instancia ya tiene un conjunto leído: en una instancia nueva no carga nada.
    void FindCodT(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(),
                  bool blnBaja = false);
    // 21, 23. Las partes de un vendedor, por cuenta / por nombre.
    void FindCodV(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 vendedor, const QString& strTexto = QString(),
                  bool blnBaja = false);
    void FindNomT(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(),
                  bool blnBaja = false);
    void FindNomV(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 vendedor, const QString& strTexto = QString(),
                  bool blnBaja = false);
    // 24, 25. Vehículos del taller: una fila por camión de una parte habilitada (los de una marca
    // que no está en T_Marcas no aparecen): Txt1 = ClienteId, Txt2 y Txt3 nombre y número (por
    // nombre / por cuenta), txt4 = "dominio-MARCA modelo", txt5 = ClienteCamionId.
    void FindNomTaller(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, QWidget* txt5,
                       const QString& strTexto = QString());
    void FindCodTaller(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, QWidget* txt5,
                       const QString& strTexto = QString());
    // 26 a 31. CampoNombre, campoid, rsEOF, ModuloName ("clsClientes"), TablaName ("Clientes"),
    //          Parametro: la plantilla.
    // 32. PosicionarTxt: la plantilla; LegalProvinciaId, ListaPrecioId, SubListaPrecioId y
    //     CompradorId se buscan por AFIPProvinciaID, ListaID, SubListaID y VendedorID.
    // 33. Cargar_Grilla: las partes no borradas por nombre. 34. GetStructure: la plantilla.
    // 35. La ficha en blanco para llenar a mano (reporte 2, una casilla por condición frente al
    // IVA de AFIPResponsables).
    void GetFichaEnBlanco();
    // 36. La ficha de la parte (frente, reporte 1; dorso, reporte 3, salvo con PadronAfiliados,
    // después de avisar que se dé vuelta la hoja). 0 = la fila actual de esta instancia. Campos
    // "Alta" (1 mientras la parte es un alta) y "fldUsuario" (el usuario que imprime).
    void GetFicha(qint64 lngClienteid);
    // 37, 38 y 45. La parte cargada en esta instancia a la tabla de cuentas `mctacli` de la
    // contabilidad anterior (FoxPro, .dbf; clsClientesFox.cpp). El registro es el de `codigo` igual
    // al número de cuenta con ceros a la izquierda hasta seis cifras (la cuenta 123 es "000123");
    // si no está, se agrega. Se graba todo al final: una falla deja la tabla como estaba. Sin parte
    // cargada, un mensaje de negocio.
    //
    // 37. exportarfox: campos fijos, en la carpeta del parámetro RutaFox + "\CtaCte"; termina con
    // "Operacion realizada con exito". Un registro nuevo nace con los cinco saldos en 0. Opciones:
    // FoxBolCereal (BOLCEREAL vacío en lugar de BOLSACERE), FoxDptoSinCampo / FoxDptoConCampo (el
    // partido va a onccadpto en lugar de onccapart), FoxCodLugar (CODLUGAR), FoxCai (CAI).
    void exportarfox();
    // 38. ExportarPadron: los campos de la tabla RelacionFox (uno por fila, en el orden de su primera
    // columna), en "C:\". Las tablas y columnas que nombra RelacionFox se comprueban contra el
    // esquema antes de leer nada: una que no existe es un mensaje de negocio que nombra la fila. La
    // constante de las altas (VALORALTA) se escribe solo con mblnAlta: quien exporta una parte recién
    // grabada la vuelve a marcar (la grabación termina el alta).
    void ExportarPadron();
    // 45. exportarfoxQuintara: los campos fijos de otra instalación, en "z:\"; una parte dada de baja
    // borra su registro (y no escribe ninguno). Después corre sin esperarlo el comando del valor de
    // la instalación ComandoReindexar (por omisión "z:\reindex.bat"), sin intérprete de comandos.
    void exportarfoxQuintara();

    // 39. Nombre de la actividad de la AFIP por su código (`strActividad`, si no está vacío) o por
    // su id (`intActividad`); los dos argumentos quedan con el código y el id hallados (vacío y 0
    // si no hay). Un código que no es un número no encuentra nada.
    QString getActividad(QString& strActividad, qint64& intActividad);

    // 40 a 42. Listados del padrón (clsClientesImpresion.cpp); cada uno pone "fldfimp" (fecha y
    // hora de la impresión) y muestra la vista previa; sin filas, "No existen registros".
    //
    // 40. El padrón: la consulta sale primero de la instalación (RangosDeCuentas,
    // ListadoConDocumento, PadronAfiliados, ListadoPorZona o ListadoGeneralPorZona) y si no de la
    // marca (blnRI, blnProvi, Localidad o ninguna). lngCategoriaid: categoría (con RangosDeCuentas,
    // rango) o 999 = todas; blnNroCta: orden por número de cuenta (si no, por nombre); Seccionid:
    // zona, promotor, vendedor o rubro según la instalación (0 = todos; 999 = todos con
    // PadronAfiliados); strSeccion no se usa; strRama: ramo de actividad; nomloc: localidad;
    // SubListaId: sublista de precios (0 = todas). Reporte 117 (por actividad), 124 (por
    // provincia) o 40, y con PadronAfiliados después de 40 o 124 también el 114.
    void getListadoClientes(qint64 lngCategoriaid, bool blnNroCta, qint64 Seccionid, const QString& strSeccion,
                            bool blnActividad, bool blnRI, bool blnProvi, const QString& strRama, bool Localidad,
                            const QString& nomloc, qint64 SubListaId);
    // 41. Los integrantes de los grupos familiares no dados de baja, con su titular, por número de
    // afiliado y cuenta (el orden no se elige): reporte 901 con blnNroAfiliado, si no 900.
    // Categoría y sección: 999 = todas.
    void getListadoClientesAfiliados(qint64 lngCategoriaid, bool blnNroCta, qint64 Seccionid, const QString& strSeccion,
                                     bool blnNroAfiliado);
    // 42. Lo mismo (el nombre que usan las pantallas de los afiliados).
    void getListadoClientesAfiliadosABM(qint64 lngCategoriaid, bool blnNroCta, qint64 Seccionid,
                                        const QString& strSeccion, bool blnNroAfiliado);

    // 43. Número de cuenta a proponer para una parte nueva: el mayor del rango de la instalación
    // más uno (1 si el rango no tiene ninguno). Los números del tope del rango en adelante no se
    // proponen nunca.
    qint64 getNroCtaProximo();

    // 44. Búsqueda de la localidad de un código postal: el cuadro `txt` recibe la elegida, que
    // también pasa a la columna Localidad de la fila; vacío si no se eligió ninguna.
    QString getLocalidad(QWidget* txt, const QString& codPostal);

    // 46 a 48. Archivos de texto del padrón (clsClientesIntercambio.cpp; reglas de los valores en
    // basArchivosPadron.h). Avance mueve la barra de la pantalla que los corre.
    //
    // 46. Las partes de una zona (rango de números de cuenta) a "Clientes.txt" junto al programa:
    // todas las columnas de Clientes, una parte por renglón. Cada archivo lleva también las cuentas
    // 50158, 50159, 50160 y 50119, y los rangos que empiezan en 19000, 20400, 21100 y 27000 las
    // cuentas propias de esas zonas.
    void ExportarPadronZonas(qint64 LngDesde, qint64 LngHasta);
    // 47. Reemplaza el padrón por el de un archivo, en una transacción. Con PadronAfiliados, el archivo
    // de intercambio de una oficina: las secciones "CLIENTES", "CLIENTESSOCIOS" y "CTACTE"; partes e
    // integrantes con sus claves, y de la cuenta corriente solo los renglones cuyo asiento y parte la
    // base no tiene. Sin la opción, un renglón por parte (el archivo de una zona). Un archivo que no
    // es un padrón (primera línea, secciones, cantidad de campos de cada renglón) se rechaza antes de
    // borrar nada: "El archivo no corresponde a un padrón (línea N)"; un valor que no se lee, con su
    // columna y su línea. true cuando quedó grabado.
    bool ImportarPadronClientes(const QString& strarchivo);
    // 48. El archivo de intercambio de una oficina ("Oficina_" + nombre + ".txt" junto al programa):
    // las partes de sus secciones (y las de categoría 100 o más de las demás), sin baja (o con baja y
    // saldo, que llegan sin baja); los integrantes de sus partes habilitadas; y con blnCtaCte los
    // renglones abiertos del período, o si no una fila de relleno.
    void ExportarDatosLiquidacion(qint64 intOficina, const QDate& dtePeriodoDesde, const QDate& dtePeriodoHasta,
                                  const QString& strOficina, bool blnCtaCte);
    /// Ruta del archivo de intercambio de una oficina (los caracteres que un nombre de archivo no
    /// admite, "_") y del archivo de una zona.
    static QString ArchivoOficina(const QString& strOficina);
    static QString ArchivoZona();
    /// Avance de los procesos de archivos (30, 60, 90, 100).
    std::function<void(int)> Avance;

    // 49 a 51. "Número de cuenta-Nombre" de otra parte con ese CUIT, documento o número de
    // cuenta; vacío si no hay. CUIT y número de cuenta no cuentan la parte que se está editando;
    // el documento sí. Las partes deshabilitadas cuentan.
    QString valCuitRepetido(const QString& strcuit);
    QString valDNIRepetido(const QString& strcuit);
    QString valNroCta(qint64 lngNro);

    // 52. El sobre (reporte 59) con lo que muestran los cuadros del padrón (no lo grabado): el
    // nombre, la calle y el número, el código postal, la localidad y la provincia; con
    // TransporteEnSobre también "TRANSPORTE:" y el transporte (rubro) de la parte.
    struct CuadrosSobre {
        QString nombre, calle, numero, codPostal, localidad, provincia;
    };
    void ImprimirSobre(qint64 lngClienteid, const CuadrosSobre& cuadros);

    // 53. Los renglones de asiento de la parte en su última fecha entre los asientos de las
    // secciones 10 a 17, con el nombre de la cuenta (`cuenta`) y de la sección (`seccion`).
    Recordset getAsientoClienteCentro(qint64 lngClienteid);

    // 54. Las cuotas de la aseguradora SanCor (archivo separado por tabulaciones, con un renglón de
    // títulos) como débitos de tipo 15 en la cuenta corriente de cada afiliado, hallado por su
    // número en ONCCANroOperador (clsClientesSancor.cpp). Un número que no está: un mensaje por
    // renglón, nada grabado y false. Una cuota que ya está (tipo 15, misma parte, punto de venta y
    // número) no se agrega: "Se omitieron N cuotas ya importadas". Cualquier otra falla (renglón
    // corto, fecha o número que no se leen, archivo sin cuotas) deshace todo y llega al llamador.
    bool ImportarPadronClientesSancor(const QString& strarchivo);
    // 55. Las partes de la lista de CUIT apócrifos de la AFIP (archivo `strarchivo`: CUIT,
    // detección, publicación, observación, separados por ",") publicadas en el mes de
    // `dtpPeriodo` y con comprobantes "A" en el libro de IVA de ese mes, un renglón por entrada
    // de la lista: "cuenta-nombre-CUIT-detección-publicación-observación". Sin ninguno, avisa
    // "La consulta no arrojo ninguna coincidencia con los proveedores de la firma". Un renglón
    // con menos de tres campos o con un CUIT que no es de 11 dígitos no cuenta; la observación
    // se corta a 50 caracteres (clsClientesReproweb.cpp).
    QStringList Reproweb(const QString& strarchivo, const QDate& dtpPeriodo);
    // 56. "repro.txt" en la carpeta del programa: la primera línea de la instalación
    // (ReprowebPrimeraLinea; por omisión el CUIT de la empresa sin guiones, " #" y su nombre) y
    // "CUIT mm/yyyy #Nombre" por cada renglón de IVA del mes de los responsables inscriptos
    // (categorías 0, 1 y 3 a 7). Devuelve la ruta del archivo escrito.
    QString Reproweb2(const QDate& dtePeriodo);
    /// Ruta local de "repro.txt" y de la copia de la lista bajada ("c:\reproweb.txt").
    static QString ArchivoRepro();
    static QString ArchivoListaReproweb();

    // 57. Situación del asociado: `strTipo` "SOCIO CON SERVICIOS SOCIALES" si tiene integrantes,
    // si no "SOCIO"; `intSemaforo` 1 sin deuda vencida (o si la parte no calcula interés), 2 con
    // deuda vencida de un solo vencimiento por tipo de comprobante, 3 si algún tipo vence en dos
    // fechas o más; `strEstado` el texto de cada caso.
    void getSituacionSocio(qint64 lngClienteid, QString& strTipo, QString& strEstado, int& intSemaforo);

    // 58, 59. Como FindCod y FindNom en una ventana de búsqueda propia titulada "Socios": todas
    // las partes (salvo el id 0) con strCategorias; blnCtaCte no cambia nada.
    void FindCodNoMdi(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(),
                      bool blnBaja = false, bool blnCtaCte = false);
    void FindNomNoMdi(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(),
                      bool blnBaja = false, bool blnCtaCte = false);
    // 60 a 63. Por teléfono, documento, celular o CUIT: las partes con número de cuenta distinto
    // de 0, ordenadas por la columna buscada: Txt1 = ClienteId, Txt2 = la columna, Txt3 = Nombre.
    // La cuarta columna de la ventana es "calle número - localidad".
    void FindTel(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(), bool blnBaja = false);
    void FindDni(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(), bool blnBaja = false);
    void FindMovil(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(),
                   bool blnBaja = false);
    void FindCuit(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString(),
                  bool blnBaja = false);

    /// Base compañera de la opción CopiaCentral (su valor, o "durirodoriruv").
    static QString BaseCopiaCentral();
    /// Registra una base compañera como base lógica de la clase de la empresa (una vez por
    /// programa) para escribir en ella; un nombre que no es un identificador es un error.
    static void RegistrarBaseCompanera(const QString& base);
    /// Columnas de Clientes que lleva la base misma (los totales de la cuenta corriente de la parte,
    /// `CtaCteFilas` y `CtaCteDiezmilesimos`): nadie las copia de una fila a otra ni van en los
    /// archivos del padrón.
    static bool ColumnaDeLaBase(const QString& columna);

protected:
    void AntesDeGrabar() override;
    basNavegacion::Filtro FiltroActivo() const override;
    QString ColumnaReferida(const QString& strid) const override;
    void AltaTerminada() override { mblnAlta = false; }

private:
    /// Lo que la grabación hace con los integrantes del titular después de grabarlo.
    enum class Integrantes { Nada, DarDeBaja, Reincorporar };
    /// Copia la fila grabada a una base compañera (alta = la grabación fue un alta).
    void CopiarABase(const QString& base, bool alta);
    /// Los integrantes siguen la baja o la rehabilitación del titular; nunca falla.
    void SeguirAlTitular();
    /// "NroCtaCte-Nombre" de la primera fila, salteando la parte actual si se pide.
    QString ParteRepetida(const QString& columna, const QVariant& valor, bool saltearActual);
    qint64 ClaveActual() const;

    Integrantes integrantes_ = Integrantes::Nada;
    QDateTime fbajaAnterior_;   // la fecha de baja que tenía el titular al rehabilitarlo
};
