// A plug-in that registers one exporter into the process-wide registry when asked.

#include "TestExchangers.h"
#include "geom/VTopoShapeExporterManager.h"

extern "C" bool RegisterPluginExporter()
{
    auto exporter = new TestExporter(L"PluginExporter");
    if (Ostrel::TSingleton<Ostrel::VTopoShapeExporterManager>::Instance().AddObject(L"", exporter))
        return true;
    delete exporter;
    return false;
}
