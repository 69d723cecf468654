// The fresh process of the seeding test: reads stored entities, seeds each one's builder from its
// stored graph, lets the builder make the entity and writes the new entity's stored form, followed
// by whether it regenerated. Usage: VelEntityBuilderSeedReader <stored file> <output file>.
#include "StoredEntities.h"

#include "core/base/VmStringConverter.h"

#include <fstream>
#include <iostream>

using namespace EntityTest;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: VelEntityBuilderSeedReader <stored file> <output file>\n";
        return 2;
    }
    if (!LoadPlugins()) {
        std::cerr << "the plug-ins did not load\n";
        return 3;
    }
    RegisterTestImporters();
    std::wifstream in(argv[1]);
    std::wofstream out(argv[2]);
    for (RestoredEntity& stored : Restore(in)) {
        VrEntityBuilder* builder = TSingleton<VrEntityFactory>::Instance().FindBuilder(stored.builder);
        if (!builder) {
            out << L"no builder\t" << stored.builder << L'\n';
            continue;
        }
        builder->SeedFromStored(*stored.graph);
        const std::unique_ptr<VrEntity> entity(builder->CreateEntity());
        if (!entity) {
            out << L"no entity\t" << stored.builder << L'\n';
            continue;
        }
        out << Store(*entity) << L"regenerated\t" << entity->Regenerate() << L'\n';
    }
    return out.good() ? 0 : 4;
}
