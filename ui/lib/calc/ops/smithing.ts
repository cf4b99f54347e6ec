// Argument and result types of the smithing operations.
// eslint-disable-next-line @typescript-eslint/no-empty-object-type
export interface SmithingOperations {}
