// Keeps the library non-empty while its folders fill up.
namespace cocos2d { int engineLibraryAnchor = 0; }
