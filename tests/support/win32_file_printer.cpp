#include "support/win32_file_printer.h"

#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>

namespace hvxtest::win32 {

namespace {

constexpr char kPrinter[] = "Halvex File Printer";
constexpr char kDriver[] = "Wine PostScript Driver";
constexpr char kDescription[] = "halvex-file.ppd";

// Just enough of a printer description for the driver: one A4 page size
// and one resident font.
constexpr char kPpd[] =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"HALVEX.PPD\"\n"
    "*Manufacturer: \"Halvex\"\n*Product: \"(File)\"\n*ModelName: \"Halvex File\"\n"
    "*ShortNickName: \"Halvex File\"\n*NickName: \"Halvex File\"\n*PSVersion: \"(3010.000) 0\"\n"
    "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n"
    "*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
    "*DefaultResolution: 300dpi\n"
    "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
    "*DefaultPageRegion: A4\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
    "*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"18 36 577 806\"\n"
    "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n"
    "*DefaultFont: Courier\n*Font Courier: Standard \"(001.004)\" Standard ROM\n";

bool write_description() {
  char folder[MAX_PATH] = {};
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder),
                                  sizeof folder, &needed))
    return false;
  const std::string path = std::string(folder) + "\\" + kDescription;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fputs(kPpd, file) >= 0;
  return std::fclose(file) == 0 && written;
}

bool add_driver() {
  DRIVER_INFO_3A driver{};
  driver.cVersion = 3;
  driver.pName = const_cast<char*>(kDriver);
  driver.pDriverPath = const_cast<char*>("wineps.drv");
  driver.pDataFile = const_cast<char*>(kDescription);
  driver.pConfigFile = const_cast<char*>("wineps.drv");
  driver.pDefaultDataType = const_cast<char*>("RAW");
  return AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES);
}

bool add_printer() {
  PRINTER_INFO_2A printer{};
  printer.pPrinterName = const_cast<char*>(kPrinter);
  printer.pPortName = const_cast<char*>("FILE:");
  printer.pDriverName = const_cast<char*>(kDriver);
  printer.pPrintProcessor = const_cast<char*>("WinPrint");
  printer.pDatatype = const_cast<char*>("RAW");
  HANDLE made = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
  if (made) ClosePrinter(made);
  return made || GetLastError() == ERROR_PRINTER_ALREADY_EXISTS;
}

}  // namespace

bool install_file_printer() {
  return write_description() && add_driver() && add_printer() && SetDefaultPrinterA(kPrinter);
}

}  // namespace hvxtest::win32
