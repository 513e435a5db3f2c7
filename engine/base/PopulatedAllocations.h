#pragma once
// SDL's software renderer allocates a texture's pixels and writes zeros over
// them at once. The first write to each fresh 4 KB page traps into the kernel,
// one trap a page; asked beforehand to fill the pages in one call
// (MADV_POPULATE_WRITE), the kernel does the same work for about half the
// cost where traps are slow, as on virtual machines that keep shadow page
// tables. While one of these lives on a thread, SDL's large allocations on
// that thread come with their pages filled.
namespace cocos2d {

class PopulatedSdlAllocations
{
public:
    PopulatedSdlAllocations();
    ~PopulatedSdlAllocations();
    PopulatedSdlAllocations(const PopulatedSdlAllocations&) = delete;
    PopulatedSdlAllocations& operator=(const PopulatedSdlAllocations&) = delete;
};

}  // namespace cocos2d
